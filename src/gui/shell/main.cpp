// vak: the program's entry point.
#include "Startup.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(resources);
    QApplication application(argc, argv);
    // Names the user's data folder (~/.local/share/VAK), where vak-cli finds the systems too.
    QApplication::setApplicationName(QStringLiteral("VAK"));
    // Qt sets the user's locale; numbers must keep their point whatever it says.
    std::setlocale(LC_NUMERIC, "C");
    return RunProgram(QApplication::arguments());
}
