#pragma once
// "ÖZEL RAPORLAR": built-in report queries whose text follows the filters, run with the filter values
// as parameters into a read-only grid. The text can be changed only by a user who holds the SQL
// console's right, and whatever it says runs as one SELECT in a read-only transaction.
#include "modules/reports/OzelRaporlar.h"
#include "ui/framework/RaporCercevesi.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TcxLabel;

namespace MurvaExpress {
class TvxTarihAraligi;
}
namespace KodGirisi {
class TvxKodEdit;
}

class TOzelRaporlar : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TOzelRaporlar(QWidget* Parent = nullptr);

    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;
    MurvaExpress::TvxTarihAraligi *aTarihAraligi = nullptr, *aVadeAraligi = nullptr;
    KodGirisi::TvxKodEdit* aOzelKod[4] = {};
    QListWidget* aRaporlistesi = nullptr;
    QPlainTextEdit* aSorgu_GY = nullptr;
    QPushButton* cxLabel1 = nullptr;

    OzelRaporlar::TFiltreler Filtreler() const;
    void RaporSecildi();
    // Unlocks the text after the warning, for a user with the SQL console's right only.
    void SorguyuAc();
    void OzelRaporCalistir();

    // The screen whose right unlocks the text.
    inline static const QString SqlKonsoluEkrani = QStringLiteral("TVeriYonetici_Sanal");
};
