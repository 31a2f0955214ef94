#pragma once
// The main window's services to the list grids of every screen: the user's stored layout applied
// when a grid is first shown (its design-time layout kept for "Orijinal Ayarlar"), and the layout
// menu bound to the grid under the value right "TGridYetki".
#include "app/GridTasarim.h"
#include "ui/framework/KartServisleri.h"

#include <memory>

namespace fb {
class Database;
class Transaction;
} // namespace fb

class TAnaGridServisleri final : public MurvaExpress::IGridServisleri {
public:
    // Db and Tr: the firm-year database and the shared data module's transaction, both living
    // longer than this object.
    TAnaGridServisleri(fb::Database& Db, fb::Transaction& Tr);
    ~TAnaGridServisleri() override;

    void GridTasarimYukle(TcxGridTableView* View) override;
    void GridPopupBagla(TcxGridTableView* View) override;
    void GridPopupNumarayla(TcxGridTableView* View, int GirisNo) override;
    QMenu* GridPopupMenusu() override;

    GridTasarim::TGridPopup& Popup() { return *fPopup; }

private:
    GridTasarim::TOrjinalTasarimlar fOrjinaller;
    GridTasarim::TGridTasarimlari fTasarimlar;
    std::unique_ptr<GridTasarim::TGridPopup> fPopup;
};
