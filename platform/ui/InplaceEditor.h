#pragma once
// What an editor kind gives a grid column to edit its cells in place: the editors' properties
// objects implement it, so one kind of editor serves forms and grid cells alike.
#include "platform/types/Variant.h"

class QWidget;

class TcxInplaceEditorProvider {
public:
    virtual ~TcxInplaceEditorProvider() = default;
    virtual QWidget* CreateInplaceEditor(QWidget* parent) = 0;
    virtual void SetInplaceValue(QWidget* editor, const Variant& value) = 0;
    // The edited value; raises an Exception with the reason when the editor refuses its text.
    virtual Variant InplaceValue(QWidget* editor) const = 0;
};
