#pragma once
// What every marshaller of an access-tree node repeats: it answers the
// marshal interface, writes its component when that is a node of its class,
// and reads into the node given, else into a new one that goes again when
// the read fails. Marshaller::Write and Marshaller::Read do the records.
#include "ZEMBaseUnknown.h"
#include "ZEMExtension.h"
#include "ZEMMarshallableCmdAccess.h"
#include "ZEMMarshallableCorba.h"
#include "ZEMString.h"

template <class Marshaller, class Node>
class ZEMAfrMarshalNode {
public:
  static HRESULT QueryInterface(Marshaller* self, const IID& iid, void** out) {
    if (ZEMAnswerInterfaces<ZEMMarshallableCorba>(self, iid, out)) return S_OK;
    return self->ZEMExtension::QueryInterface(iid, out);
  }

  static int Marshal(const Marshaller* self, int stream, int flag) {
    if (auto* node = dynamic_cast<Node*>(self->GetComponent())) Marshaller::Write(stream, flag, node);
    return 0;
  }

  // make() gives the new node, drop(node) ends it.
  template <class Make, class Drop>
  static ZEMBaseUnknown* Unmarshal(int stream, ZEMBaseUnknown* into, int flag, Make make, Drop drop) {
    Node* made = into ? nullptr : make();
    auto* node = into ? dynamic_cast<Node*>(into) : made;
    if (node && Marshaller::Read(stream, node, flag)) return node;
    if (made) drop(made);
    return nullptr;
  }

  // The new node is an access node of class className, released on failure.
  static ZEMBaseUnknown* Unmarshal(int stream, ZEMBaseUnknown* into, int flag, const char* className) {
    return Unmarshal(
        stream, into, flag,
        [className] { return static_cast<Node*>(ZEMMarshallableCmdAccess::Make(ZEMString(className))); },
        [](Node* made) { made->Release(); });
  }
};
