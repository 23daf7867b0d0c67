/*
 * Frame header that carries one extra integer, _kind, beyond what ZEMFrameHeader holds. The
 * identifier constructor hands the base a null argument and stores the kind.
 */
#include "ZEMFrameJournalHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMFrameJournalHeader, ZEMFrameHeader)
ZEMAfrImplementHeaderResourceFile(ZEMFrameJournalHeader, ZEMFrameHeader, "ZEMFrameJournalHeader")

ZEMFrameJournalHeader::ZEMFrameJournalHeader(ZEMCommandHeader* source) : ZEMFrameHeader(source) {
  // The kind is copied if the source is itself a journal header.
  if (auto* journal = dynamic_cast<ZEMFrameJournalHeader*>(source)) _kind = journal->_kind;
}

ZEMFrameJournalHeader::ZEMFrameJournalHeader(const ZEMString& identifier, const ZEMString& library,
                                             const ZEMString& className, int kind)
    : ZEMFrameHeader(identifier, library, className, nullptr, 1), _kind(kind) {}
