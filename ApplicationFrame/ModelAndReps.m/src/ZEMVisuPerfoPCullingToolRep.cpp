/*
 * Supplies the names, help keys and range that make the common slider control edit dynamic pixel
 * culling, with all behaviour left to the base class.
 */
#include "ZEMVisuPerfoPCullingToolRep.h"

ZEMImplementClass(ZEMVisuPerfoPCullingToolRep, Component, ZEMVisuPerfoToolRep, "ApplicationFrame");

namespace {
// Over the common range of 0 to 40, 40 steps make whole numbers, as culling is stored as an
// integer.
const ZEMVisuPerfoToolRep::Values kCulling{
    "DynamicPCullingLabel",
    "I_DynamicPixelCulling",
    "ZEMCullFrame",
    "CullFrame.IconAndOptionsFrame.OptionsFrame.StaticCullLabel.ShortHelp",
    "CullFrame.IconAndOptionsFrame.OptionsFrame.StaticCullSlider.ShortHelp",
    "CullFrame.IconAndOptionsFrame.OptionsFrame.StaticCullSlider.LongHelp",
    "%2.0f",
    40,
    1,
    "DynamicCull",
};
}  // namespace

ZEMVisuPerfoPCullingToolRep::ZEMVisuPerfoPCullingToolRep(ZEMCmdAccess* starter, ZEMDialog* parent)
    : ZEMVisuPerfoToolRep(starter, parent, kCulling) {}

ZEMVisuPerfoPCullingToolRep::~ZEMVisuPerfoPCullingToolRep() = default;
