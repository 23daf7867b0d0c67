/*
 * Defines a notification that carries a list of command headers, given once at construction, to
 * whoever receives it.
 */
#include "ZEMAfrPaletteDynamicNotification.h"

ZEMImplementClass(ZEMAfrPaletteDynamicNotification, Component, ZEMNotification, "ApplicationFrame");

ZEMAfrPaletteDynamicNotification::ZEMAfrPaletteDynamicNotification(const ZEMListPtrZEMCommandHeader& headers)
    : ZEMNotification(nullptr, -1), _headers(headers) {}

ZEMAfrPaletteDynamicNotification::~ZEMAfrPaletteDynamicNotification() = default;
