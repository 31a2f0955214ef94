#pragma once
// The collection receipt: an amount received from a current account, booked against an expense
// account, with the account's side credited. It opens from the document lists and statements.
#include "modules/common/screens/Form_BazIslemGenel.h"

class TTahsilat_Makbuzu : public TBazIslemGenel {
    Q_OBJECT
public:
    explicit TTahsilat_Makbuzu(QWidget* parent = nullptr);
    KodGirisi::TvxKodEdit* aGiderKodu = nullptr;
    TcxLabel* aGiderAdi = nullptr;
};
