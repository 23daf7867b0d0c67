/*
 * Defines the identifier of ZEMIAfrCommandHeaderArgument and implements the interface under
 * "ApplicationFrame".
 */
#include "ZEMIAfrCommandHeaderArgument.h"

// {080527AC-35B5-432A-AE8D-DFA33200B0A5}
ZEMDefineIID(ZEMIAfrCommandHeaderArgument, 0x080527AC, 0x35B5, 0x432A, 0xAE, 0x8D, 0xDF, 0xA3, 0x32, 0x00, 0xB0, 0xA5);
ZEMImplementInterface(ZEMIAfrCommandHeaderArgument, "ApplicationFrame");
