/*
 * Holds what is needed to launch a command, with the list of headers attached to it.
 */
#include "l_ZEMCmdHeader.h"

// Null strings become empty ones, so later code can read these fields without testing for null.
l_ZEMCmdHeader::l_ZEMCmdHeader(const ZEMString& library, const ZEMString& className, const ZEMString& argument,
                               void* ptrArgument, bool ownArgument, ZEMFrmState initialState)
    : _library(library.IsNull() ? ZEMString("") : library),
      _class(className.IsNull() ? ZEMString("") : className),
      _clsidName(""),
      _argument(argument.IsNull() ? ZEMString("") : argument),
      _initialState(initialState),
      _ptrArgument(ptrArgument),
      _ownArgument(ownArgument) {}

l_ZEMCmdHeader::~l_ZEMCmdHeader() = default;

void l_ZEMCmdHeader::AddHeader(ZEMCommandHeader* header) {
  _headers.Append(header);
}

// Answers how many headers are left; 0 tells the caller that the last one has gone.
int l_ZEMCmdHeader::RemoveHeader(ZEMCommandHeader* header) {
  _headers.Remove(header);
  return _headers.Size();
}
