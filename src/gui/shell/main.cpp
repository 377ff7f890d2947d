// vak: the program's entry point.
#include "Startup.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(resources);
    QApplication application(argc, argv);
    // Qt sets the user's locale; numbers must keep their point whatever it says.
    std::setlocale(LC_NUMERIC, "C");
    return RunProgram(QApplication::arguments());
}
