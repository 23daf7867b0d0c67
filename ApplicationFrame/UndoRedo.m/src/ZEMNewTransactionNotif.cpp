/*
 * A notification that carries a forced flag and a transaction number; CreateItself returns a newly
 * allocated default one, not a copy of this object.
 */
#include "ZEMNewTransactionNotif.h"

ZEMImplementClass(ZEMNewTransactionNotif, Component, ZEMNotification, "ApplicationFrame");

ZEMNewTransactionNotif::ZEMNewTransactionNotif(unsigned char forced, int transactionNumber)
    : ZEMNotification(nullptr), forced(forced), transactionNumber(transactionNumber) {}

ZEMNewTransactionNotif::~ZEMNewTransactionNotif() = default;

ZEMNewTransactionNotif* ZEMNewTransactionNotif::CreateItself() { return new ZEMNewTransactionNotif(); }
