/*
 * Holds the out-of-line destructor; the rest is inline in the header.
 */
#include "ZEMVizCamera.h"

ZEMImplementClass(ZEMVizCamera, Component, ZEMBaseUnknown, Visualization);

ZEMVizCamera::~ZEMVizCamera() = default;
