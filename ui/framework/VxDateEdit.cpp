#include "ui/framework/VxDateEdit.h"

namespace MurvaExpress {

TvxDateEdit::TvxDateEdit(QWidget* AOwner)
    : TvxDateEdit(std::make_unique<TvxDateEditProperties>(), AOwner, false) {}

TvxDateEdit::TvxDateEdit(std::unique_ptr<TvxDateEditProperties> p, QWidget* parent, bool inPlace)
    : TcxDateEdit(std::move(p), parent, inPlace), TvxBaglantiSahibi(this) {}

} // namespace MurvaExpress
