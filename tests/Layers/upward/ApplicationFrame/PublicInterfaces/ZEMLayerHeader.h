/*
 * Supplies an empty class, complete wherever the header is included.
 */
#pragma once
class ZEMLayerHeader {};
