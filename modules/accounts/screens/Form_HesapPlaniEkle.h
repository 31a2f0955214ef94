#pragma once
// "Hesap Bilgisi": the small dialog asking for one chart account's code and name. Execute only
// checks and returns the values (the chart picker and the association chart write them);
// YeniHesapSor and HesapDuzeltSor write the account into HESAPPLANI themselves.
#include "ui/framework/BazSatirDiyalogu.h"

#include <QString>

class QPushButton;
class TcxTextEdit;

struct THesapKoduSonucu {
    bool Basarili = false;
    QString HesapKodu, HesapAdi;
};

class THesapPlaniEkle_Sanal : public TBazSatirDiyalogu {
    Q_OBJECT
public:
    explicit THesapPlaniEkle_Sanal(QWidget* parent = nullptr);

    // An empty code asks for a new account, otherwise for the new name of that account; type 0
    // HESAPPLANI, 1 UYEHESAPPLANI. True when the values passed the checks. Writes nothing.
    bool Execute(const QString& HesKodu, int HesapPlaniTipi);

    QString HESAPPLANIDOSYASI = QStringLiteral("HESAPPLANI");
    bool Yeni = false;
    QString HesapKodu, HesapAdi, YeniHesapKodu, YeniHesapAdi;
    bool Tamam = false;
    // 0 Execute, -1 a new account written here, 1 a renamed account written here.
    int Mod = 0;

    TcxTextEdit* aHesapKodu() const { return fKod; }
    TcxTextEdit* aHesapAdi() const { return fAd; }
    QPushButton* btnTamam() const { return KaydetDugmesi(); }
    void TamamBasildi() { KaydetBasildi(); }

protected:
    void showEvent(QShowEvent* e) override;
    // The code and name checked; a new account or a new name is written here.
    bool Kontrol() override;

private:
    QString KodMetni() const;
    QString AdMetni() const;
    void Uyar(const QString& Metin, const QString& Baslik);
    TcxTextEdit *fKod, *fAd;
};

THesapPlaniEkle_Sanal* HesapPlaniEkle_SanalOrnegi();
// Asks for a new account with the proposed code and adds it to HESAPPLANI when confirmed.
THesapKoduSonucu YeniHesapSor(const QString& OnerilenKod);
// Shows the account of the code and writes its new name when confirmed.
THesapKoduSonucu HesapDuzeltSor(const QString& Kod);
