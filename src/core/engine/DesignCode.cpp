// The code of a record: see DesignCode.h.
#include "DesignCode.h"

#include "Bael99Code.h"
#include "Eurocode2Code.h"
#include "project/CProjectData.h"

const DesignCode& DesignCodeFor(unsigned choice)
{
    return choice == kEurocode2 ? Eurocode2() : Bael99();
}

const DesignCode& DesignCodeOf(const CProjectData& project)
{
    return DesignCodeFor(project.Reglement);
}
