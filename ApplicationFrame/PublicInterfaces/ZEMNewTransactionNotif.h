#pragma once
#include <cstdint>

#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// A new transaction was opened; forced is 1 when a new request forced it.
// Sent by the undo engines; listeners subscribe on an engine under the class
// name and must not keep it.
class ExportedByZEMApplicationFrame ZEMNewTransactionNotif : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMNewTransactionNotif(unsigned char forced = 0, int transactionNumber = 0);
  ~ZEMNewTransactionNotif() override;
  static ZEMNewTransactionNotif* CreateItself();

  unsigned char forced;
  std::int32_t transactionNumber;
};
