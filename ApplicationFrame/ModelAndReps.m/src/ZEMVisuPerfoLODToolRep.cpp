/*
 * Supplies the names, help keys and range that make the common slider control edit the dynamic
 * level of detail.
 */
#include "ZEMVisuPerfoLODToolRep.h"

ZEMImplementClass(ZEMVisuPerfoLODToolRep, Component, ZEMVisuPerfoToolRep, "ApplicationFrame");

namespace {
// Over the common range of 0 to 40, 400 steps make 0.1 each, matching the one decimal shown.
const ZEMVisuPerfoToolRep::Values kLOD{
    "DynamicLODLabel",
    "I_DynamicLOD",
    "ZEMLODFrame",
    "LODFrame.IconAndOptionsFrame.OptionsFrame.DynamicLabel.ShortHelp",
    "LODFrame.IconAndOptionsFrame.OptionsFrame.DynamicSlider.ShortHelp",
    "LODFrame.IconAndOptionsFrame.OptionsFrame.DynamicSlider.LongHelp",
    "%2.1f",
    400,
    0,
    "DynamicLOD",
};
}  // namespace

ZEMVisuPerfoLODToolRep::ZEMVisuPerfoLODToolRep(ZEMCmdAccess* starter, ZEMDialog* parent)
    : ZEMVisuPerfoToolRep(starter, parent, kLOD) {}

ZEMVisuPerfoLODToolRep::~ZEMVisuPerfoLODToolRep() = default;
