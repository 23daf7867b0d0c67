/*
 * Holds the out-of-line destructor; the camera's behaviour is inline in its header.
 */
#include "ZEMViz3DCamera.h"

ZEMImplementClass(ZEMViz3DCamera, Component, ZEMVizCamera, Visualization);

ZEMViz3DCamera::~ZEMViz3DCamera() = default;
