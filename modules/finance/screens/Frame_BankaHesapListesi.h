#pragma once
// "BANKA HESAPLARI LİSTESİ": the firm's bank accounts with their balances up to a date, grouped by
// bank and currency; accounts are added and changed on the card and deleted while no posting names
// them; the details command opens the account's statement.
#include "modules/finance/BankaHesapListesi.h"
#include "ui/framework/MurvaFrames.h"

class QComboBox;
class TcxDateEdit;
class TcxGridTableView;
namespace KodGirisi {
class TvxKodEdit;
}

class TBanka_Liste : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TBanka_Liste(QWidget* parent = nullptr);

    TFrameKontrol* FrameKontrol1;
    TcxDateEdit* aTarih2;
    QComboBox *aDurum, *aHesapTipi;
    KodGirisi::TvxKodEdit* aBankaAdi;
    TcxGridTableView* grListe;

    void Hazirla();
    void Ekle();
    void Duzenle();
    void Sil();
    void Detaylar();
    void HesapOzeti();
    void Mutabakat();
    void Temizle();

private:
    QString Odak(const char* Alan) const;
    void OdakBul(const char* Alan, const QString& Deger);
    bool BankaAdiKontrol(bool Liste);
};
