/*
 * Supplies the class definition that pairs with the declaration macro in the header variant.
 */
#include "HeadersStartSupport.h"

ZEMImplementClass(TstFamilyHeader, Component, ZEMCommandHeader, "ApplicationFrameTests");
