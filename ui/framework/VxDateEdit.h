#pragma once
// The framework's date editor: the kit's date editor bound to a data link column.
#include "ui/framework/MurvaExpressEditors.h"

namespace MurvaExpress {

class TvxDateEdit;
class TvxDateEditProperties
    : public TvxProperties<TcxDateEditProperties, TvxDateEdit, TvxDateEditProperties> {
public:
    QString KindName() const override { return QStringLiteral("TarihGirisi"); }
};

class TvxDateEdit : public TcxDateEdit, public TvxBaglantiSahibi {
    Q_OBJECT
public:
    explicit TvxDateEdit(QWidget* AOwner = nullptr);
    TvxDateEdit(std::unique_ptr<TvxDateEditProperties> p, QWidget* parent, bool inPlace);
    TvxDateEditProperties* Properties() const {
        return static_cast<TvxDateEditProperties*>(TcxCustomEdit::Properties());
    }
    TvxDateEditProperties* ActiveProperties() { return AktifOzellikler<TvxDateEditProperties>(this); }
};

} // namespace MurvaExpress
