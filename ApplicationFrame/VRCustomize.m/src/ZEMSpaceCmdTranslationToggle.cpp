/*
 * Registers the toggle's command class and factory; the constructor drops its argument and hands
 * its base a name and code 2.
 */
#include "ZEMSpaceCmdTranslationToggle.h"

#include "ZEMExternalObject.h"

ZEMImplementClass(ZEMSpaceCmdTranslationToggle, Component, ZEMSpaceCmdOnButton, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMSpaceCmdTranslationToggle);

ZEMSpaceCmdTranslationToggle::ZEMSpaceCmdTranslationToggle(void*) : ZEMSpaceCmdOnButton("SpaceTranslationToggle", 2) {}

ZEMSpaceCmdTranslationToggle::~ZEMSpaceCmdTranslationToggle() = default;
