/*
 * Registers a notification whose copy constructor copies the base parts, while assignment leaves
 * the target as it was.
 */
#include "ZEMResetFilter.h"

ZEMImplementClass(ZEMResetFilter, Component, ZEMNotification, "ApplicationFrame");

ZEMResetFilter::ZEMResetFilter() = default;
ZEMResetFilter::ZEMResetFilter(const ZEMResetFilter& other) : ZEMBaseUnknown(other), ZEMNotification(other) {}
ZEMResetFilter& ZEMResetFilter::operator=(const ZEMResetFilter&) { return *this; }
ZEMResetFilter::~ZEMResetFilter() = default;
