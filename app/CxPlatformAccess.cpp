/*
 * Provides the storage for the holder declared in the header.
 */
#include "app/CxPlatformAccess.h"

CxPlatformAccess CxPlatformAccess::m_thisGlobal;
