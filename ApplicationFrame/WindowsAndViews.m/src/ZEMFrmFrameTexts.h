#pragma once
// Texts of the frame's catalogues (the catalogue named by the frame's
// catalogue name) that the windows show.
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// The message "ApplicationFrame.Title"; empty without frame or catalogue.
ZEMUnicodeString ZEMFrmGetReleaseName();
// The resource "ApplicationFrame.Icon.Name"; empty without frame or catalogue.
ZEMString ZEMFrmGetApplicationIcon();
