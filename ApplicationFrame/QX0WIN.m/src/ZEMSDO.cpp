#include "ZEMSDO.h"

ZEMImplementClass(ZEMSDO, Component, ZEMXSO, "ApplicationFrame");

ZEMSDO::ZEMSDO() = default;
ZEMSDO::~ZEMSDO() = default;
