// The code of a record: see DesignCode.h.
#include "DesignCode.h"

#include "Bael99Code.h"

// Every record is checked under BAEL 91 rév. 99 until the record chooses its code.
const DesignCode& DesignCodeOf(const CProjectData&)
{
    return Bael99();
}
