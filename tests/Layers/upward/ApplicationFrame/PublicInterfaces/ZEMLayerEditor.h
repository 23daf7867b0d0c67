/*
 * Gives the name a complete type with no members.
 */
#pragma once
class ZEMLayerEditor {};
