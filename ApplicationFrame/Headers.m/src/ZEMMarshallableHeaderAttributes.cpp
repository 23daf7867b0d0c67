/*
 * Writes and reads chains of ZEMHeaderAttributes records in a marshal stream. Marshal and
 * Unmarshal must handle the same six texts in the same order, followed by a reference to the next
 * record. Reading accepts either text class for any field and links the next record before its
 * content is read. Failures release a record made here but leave one supplied by the caller alive.
 */
#include "ZEMMarshallableHeaderAttributes.h"

#include <cstdio>
#include <type_traits>

#include "ZEMAfrTraces.h"
#include "ZEMHeaderAttributes.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMarshal.h"
#include "ZEMMarshallableCmdAccess.h"

ZEMImplementExtension(ZEMMarshallableHeaderAttributes, DataExtension, ZEMExtension, ZEMHeaderAttributes,
                      "ApplicationFrame");
ZEMImplementTIE(ZEMMarshallableCorba, ZEMHeaderAttributes, ZEMMarshallableHeaderAttributes);

HRESULT ZEMMarshallableHeaderAttributes::QueryInterface(const IID& iid, void** out) {
  // The marshalling interface is answered here, and other requests go on to the base extension.
  if (ZEMAnswerInterfaces<ZEMMarshallableCorba>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

int ZEMMarshallableHeaderAttributes::Marshal(int stream, int flag) {
  ZEMAfrCustoFrameTrace().Trace("Marshal HeaderAttributes  \n");
  auto* record = dynamic_cast<ZEMHeaderAttributes*>(GetComponent());
  if (!record || !ZEMMakeMarshalIdent(stream, flag, "ZEMHeaderAttributes", record)) return 0;
  // Six aggregates in fixed order: identifier, load name, class name, argument, category, title.
  // Changing it would break the match with Unmarshal.
  ZEMMarshalAggregate(stream, record->_id);
  ZEMAfrCustoFrameTrace().Trace("%s\n", record->_id.ConvertToChar());
  ZEMMarshalAggregate(stream, record->_loadName);
  ZEMMarshalAggregate(stream, record->_className);
  ZEMMarshalAggregate(stream, record->_argument);
  ZEMMarshalAggregate(stream, record->_category);
  ZEMMarshalAggregate(stream, record->_title);
  // The next record goes in as a reference, between the texts and the end mark, where Unmarshal
  // looks for it.
  if (!ZEMMarshalReference(record->_next, stream)) return 0;
  ZEMMakeMarshalEnd("ZEMHeaderAttributes", record, stream);
  return 0;
}

namespace {
// Outcome of reading one field. Skipped means no class name was found: the field keeps its value
// and loading goes on. Refused is an unknown class and Broken a failed read, and both end the
// record.
enum class Read { Done, Skipped, Refused, Broken };

// One aggregate into a text field: 8-bit and Unicode aggregates alike.
template <class Text>
Read ReadAggregate(int stream, Text& field) {
  const ZEMString name = ZEMUnmarshalGetClassName(stream);
  if (name.IsNull()) {
    ZEMSysMshLogUnmarshalError("aggregate", "ZEMHeaderAttributes", stream);
    return Read::Skipped;
  }
  if (name == "ZEMString" || name == "ZEMUnicodeString") {
    // Both text classes are read through a Unicode string, then converted if the field is 8-bit.
    ZEMUnicodeString text;
    if (!ZEMUnmarshalCallAg(stream, text)) return Read::Broken;
    if constexpr (std::is_same_v<Text, ZEMString>) field = text.ConvertToChar();
    else field = text;
    return Read::Done;
  }
  std::printf("UnmarshalAggregate DL_uuname_class:%s\n", name.ConvertToChar());
  std::fputs("UnmarshalAggregateNULL pointer", stdout);
  std::fputs("Unknown Unmarshalling Interface: ZEMHeaderAttributes\n", stdout);
  std::fflush(stdout);
  ZEMSysMshLogUnmarshalError("aggregate", "ZEMHeaderAttributes", stream, "Unmarshalling interface not found",
                             name.ConvertToChar());
  return Read::Refused;
}
}  // namespace

ZEMBaseUnknown* ZEMMarshallableHeaderAttributes::Unmarshal(int stream, ZEMBaseUnknown* into, int flag) {
  ZEMAfrCustoFrameTrace().Trace("Unmarshal HeaderAttributes  \n");
  // Set just when the caller gave no object, so fail() can tell what it owns.
  ZEMHeaderAttributes* made = into ? nullptr : new ZEMHeaderAttributes();
  auto* record = into ? dynamic_cast<ZEMHeaderAttributes*>(into) : made;
  auto fail = [made]() -> ZEMBaseUnknown* {
    if (made) made->Release();
    return nullptr;
  };
  if (!record || !ZEMCreateBegin(stream, flag, "ZEMHeaderAttributes", record)) return fail();
  // A braced list is evaluated left to right, which fixes the reading order. All six reads are
  // made before the first result is tested, so a refused first field does not stop the other five
  // from being read.
  for (Read result : {ReadAggregate(stream, record->_id), ReadAggregate(stream, record->_loadName),
                      ReadAggregate(stream, record->_className), ReadAggregate(stream, record->_argument),
                      ReadAggregate(stream, record->_category), ReadAggregate(stream, record->_title)})
    if (result == Read::Refused || result == Read::Broken) return fail();
  ZEMAfrCustoFrameTrace().Trace("%s\n", record->_id.ConvertToChar());
  const ZEMString name = ZEMUnmarshalGetClassName(stream);
  if (name.IsNull()) {
    // The record is closed with no next.
    ZEMSysMshLogUnmarshalError("reference", "ZEMHeaderAttributes", stream);
    ZEMMakeUnmarshalEnd(stream);
    return record;
  }
  // The null marker means this record is the last in the chain.
  if (name != ZEMMarshalNullPointer) {
    // A back reference is refused too, since it could turn the chain into a loop.
    if (name != "ZEMHeaderAttributes" || ZEMUnmarshalIsBackReference(stream)) {
      ZEMUnmarshalSkipReference(stream);
      ZEMMarshallableCmdAccess::ReportUnknownReference(stream, "ZEMHeaderAttributes", name);
      return fail();
    }
    // Read after this record: a long chain costs no stack. A bad record
    // ends the chain before it.
    auto* next = new ZEMHeaderAttributes();
    // A record supplied by the caller may already have a successor, whose reference must be given
    // up before the link is overwritten.
    if (ZEMHeaderAttributes* old = record->_next) old->Release();
    record->_next = next;
    auto unlink = [record](ZEMBaseUnknown* object) {
      // Acts just while the object is still linked, so a second call does not release it twice.
      if (record->_next != object) return;
      record->_next = nullptr;
      object->Release();
    };
    // The reference from new belongs to the link, which is why undoing the link also releases the
    // object.
    if (!ZEMUnmarshalReferenced(stream, next, 0, 1, unlink)) unlink(next);
  }
  if (!ZEMMakeUnmarshalEnd(stream)) return fail();
  return record;
}
