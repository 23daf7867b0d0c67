/*
 * Defaulting the destructor here, not in the header, keeps its definition in one translation unit.
 */
#include "LeftListModifyNotification.h"

ZEMImplementClass(LeftListModifyNotification, Component, ZEMNotification, "ApplicationFrame");

LeftListModifyNotification::LeftListModifyNotification() : ZEMNotification(nullptr, 0) {}

LeftListModifyNotification::~LeftListModifyNotification() = default;
