/*
 * Keeps an event's document in a handle and lends it as a plain pointer, null if none was given.
 */
#include "ZEMDocumentNotification.h"

#include "ZEMDocument.h"

ZEMImplementClass(ZEMDocumentNotification, Component, ZEMNotification, ObjectModeler);

ZEMDocumentNotification::ZEMDocumentNotification(ZEMDocument* document) : _document(document) {}

ZEMDocumentNotification::~ZEMDocumentNotification() = default;

ZEMDocument* ZEMDocumentNotification::GiveDocument() const { return _document.get(); }
