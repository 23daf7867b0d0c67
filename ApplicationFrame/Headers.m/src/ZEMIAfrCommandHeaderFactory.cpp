/*
 * Defines the identifier and the interface implementation entry for ZEMIAfrCommandHeaderFactory.
 */
#include "ZEMIAfrCommandHeaderFactory.h"

// {F30E09DE-F7C7-42EC-87DF-B4E6B00D53A4}
ZEMDefineIID(ZEMIAfrCommandHeaderFactory, 0xF30E09DE, 0xF7C7, 0x42EC, 0x87, 0xDF, 0xB4, 0xE6, 0xB0, 0x0D, 0x53, 0xA4);
ZEMImplementInterface(ZEMIAfrCommandHeaderFactory, "ApplicationFrame");
