/*
 * Supplies the class data of ZEMPSO, under ZEMXSO; behaviour is inherited.
 */
#include "ZEMPSO.h"

ZEMImplementClass(ZEMPSO, Component, ZEMXSO, Visualization);

ZEMPSO::ZEMPSO() = default;
ZEMPSO::~ZEMPSO() = default;
