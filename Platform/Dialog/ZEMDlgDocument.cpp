#include "ZEMDlgDocument.h"

ZEMImplementClass(ZEMDlgDocument, Component, ZEMDlgWindow, Dialog);

ZEMDlgDocument::ZEMDlgDocument(ZEMInteractiveApplication* application, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(application, name, style) {}

ZEMDlgDocument::ZEMDlgDocument(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgWindow(parent, name, style) {}

ZEMDlgDocument::~ZEMDlgDocument() = default;
