#include "ZEMTextData.h"

ZEMImplementClass(ZEMTextData, Component, ZEMBaseUnknown, ObjectModeler);

ZEMTextData::~ZEMTextData() = default;
