#include "ZEMHSO.h"

ZEMImplementClass(ZEMHSO, Component, ZEMXSO, Visualization);

ZEMHSO::ZEMHSO() = default;
ZEMHSO::~ZEMHSO() = default;
