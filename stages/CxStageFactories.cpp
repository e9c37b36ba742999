/*
 * Turns a stage set's id into a newly allocated factory for that set, handed back as its abstract
 * base. The concrete factory headers are included here alone among the catalogue code, so callers
 * such as CxStageFactorySet work through the base's virtual methods.
 */
#include "stages/CxStageFactories.h"

#include "stages/factories/CxStageFactory000.h"
#include "stages/factories/CxStageFactory001.h"
#include "stages/factories/CxStageFactory002.h"
#include "stages/factories/CxStageFactory003.h"
#include "stages/factories/CxStageFactory004.h"
#include "stages/factories/CxStageFactory005.h"
#include "stages/factories/CxStageFactory006.h"
#include "stages/factories/CxStageFactory007.h"
#include "stages/factories/CxStageFactory008.h"
#include "stages/factories/CxStageFactory009.h"
#include "stages/factories/CxStageFactory010.h"
#include "stages/factories/CxStageFactory011.h"
#include "stages/factories/CxStageFactory012.h"
#include "stages/factories/CxStageFactory013.h"
#include "stages/factories/CxStageFactory014.h"
#include "stages/factories/CxStageFactory015.h"
#include "stages/factories/CxStageFactory016.h"
#include "stages/factories/CxStageFactory990.h"

// Ownership passes to the caller as a raw pointer; deleting through the base type is sound because
// CxStageFactory has a virtual destructor.
CxStageFactory* CxStageFactories::create(unsigned setId) {
    switch (setId) {
        case 0: return new CxStageFactory000();
        case 1: return new CxStageFactory001();
        case 2: return new CxStageFactory002();
        case 3: return new CxStageFactory003();
        case 4: return new CxStageFactory004();
        case 5: return new CxStageFactory005();
        case 6: return new CxStageFactory006();
        case 7: return new CxStageFactory007();
        case 8: return new CxStageFactory008();
        case 9: return new CxStageFactory009();
        case 10: return new CxStageFactory010();
        case 11: return new CxStageFactory011();
        case 12: return new CxStageFactory012();
        case 13: return new CxStageFactory013();
        case 14: return new CxStageFactory014();
        case 15: return new CxStageFactory015();
        case 16: return new CxStageFactory016();
        case 990: return new CxStageFactory990();
        // Ids 17 to 989 and those above 990 end here. The catalogue's operations turn this null
        // into their failure result, so a new set needs its own case above.
        default: return nullptr;
    }
}
