#pragma once
// The e-Noter services for certified accountants: logging in at the identity service as an
// outside user of the accountant type for a one-time NPS document number, and asking the
// taxpayer information service for a taxpayer's registry record with that number in a header.
#include "platform/net/SoapClient.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace ENoterServisleri {

struct TKimlikAdres {
    QString AdresNo, MahalleSemt, CaddeSokak, KapiNo, DaireNo, Ilce, Il;
    int IlceKodu = 0;
    int IlKodu = 0;
    QString PostaKodu;
    int Ulke = 0;
    QString TamAdres;
};

enum TKimlikSirketTuru {
    stBelirtilmemis2,
    stGercek,
    stAdi,
    stKollektif,
    stAdiKomandit,
    stESHKomandit,
    stLTD,
    stAnonim,
    stKoop,
    stDiger
};
enum TKimlikFaalKodTuru { fkBelirtilmemis, fkFaal, fkTanimsiz };
enum TKimlikNOTipi { kntBelirtilmemis3, kntTCKN, kntVKN, kntMTKN, kntTCSN };

struct TKimlikMeslek {
    QString MeslekKodu, MeslekAdi;
};

struct TTCKimlikBilgisi {
    bool Basarili = false;
    QString TCVergiNo, Adi, Soyadi, Unvani, BabaAdi, VergiDairesiKodu, VergiDairesiAdi;
    TKimlikAdres IsAdresi, IkametgahAdresi;
    TKimlikSirketTuru SirketTuru = stBelirtilmemis2;
    TKimlikFaalKodTuru TerkBilgisi = fkBelirtilmemis;
    TKimlikNOTipi KimlikNoTipi = kntBelirtilmemis3;
    QString SonucAciklama;
    QList<TKimlikMeslek> MeslekListesi;
};

// The accountant's settings 109 and 110; the password only in memory, never logged or shown.
struct TENoterAyarlari {
    QString ENoterKimlikNo;
    QString ENoterSifresi;
};

// Where the services are: configuration of the deployment, https only.
struct TENoterAdresleri {
    QString Sunucu = QStringLiteral("https://enoter.tnb.org.tr");
    QString KdsTns = QStringLiteral("http://tempuri.org/");
    QString GbsTns = QStringLiteral("http://tempuri.org/");
    int BaglantiSuresiMs = 15000;
    int ToplamSureMs = 60000;
    QString SertifikaDosyasi;
};

inline const QString Baslik = QStringLiteral("KİMLİK NO SORGULA");

// A warning to the user (text, caption); the screens show it in the program's message box.
using Uyari = std::function<void(const QString& metin, const QString& baslik)>;

class TENoter {
public:
    TENoter(const TENoterAdresleri& adresler, Uyari uyari);
    ~TENoter();
    void AyarlariAl(const TENoterAyarlari& ayarlar) { fAyarlar = ayarlar; }

    int ENoterKimlikNoTipi() const; // 1 TCKN, 2 VKN
    qint64 ENoterKimlikDogrula();   // the NPS document number, -1 when the login failed
    // The taxpayer lookup; false when nothing was copied. A number that is not a whole number
    // raises EConvertError before anything is sent.
    bool MukellefBilgisiSorgula(const QString& KimlikNo, TTCKimlikBilgisi& bilgi);

    soap::Client& KdsServisi() { return *fKds; }
    soap::Client& GbsServisi() { return *fGbs; }

private:
    soap::ObjectPtr merkezBilgiSorgula(const QString& no, qint64 belgeNo);
    TENoterAdresleri fAdresler;
    TENoterAyarlari fAyarlar;
    Uyari fUyari;
    std::unique_ptr<soap::TypeRegistry> fKdsTipleri, fGbsTipleri;
    std::unique_ptr<soap::Client> fKds, fGbs;
};

} // namespace ENoterServisleri
