#include "ZEMIAfrBottomToolbarHeaderArgument.h"

// {C9609CB2-EB33-4356-B112-859125AB6348}
ZEMDefineIID(ZEMIAfrBottomToolbarHeaderArgument, 0xC9609CB2, 0xEB33, 0x4356, 0xB1, 0x12, 0x85, 0x91, 0x25, 0xAB, 0x63,
             0x48);

// Its metaobject derives from the argument interface's.
ZEMImplementInterfaceOn(ZEMIAfrBottomToolbarHeaderArgument, ZEMIAfrCommandHeaderArgument, "ApplicationFrame");
