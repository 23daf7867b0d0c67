/*
 * Keeps one flag for the whole process, on at start and stored as 0 or 1.
 */
#include "ZEMAfrRepCreation.h"

namespace {
unsigned char repCreation = 1;
}  // namespace

void ZEMAfrRepCreation(unsigned char on) { repCreation = on ? 1 : 0; }

void ZEMAfrForceRepCreation() { repCreation = 1; }

unsigned char ZEMAfrIsRepCreationOn() { return repCreation; }
