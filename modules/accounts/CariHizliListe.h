#pragma once
// The current-account quick list as data: the active accounts whose code, title, name, contacts
// or mobile number hold a text (Turkish letter case aside), in title order; the balances of the
// focused account; and deleting an account with its other rows, refused while it has movements.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace CariHizliListe {

struct TCariSatiri {
    int ID = 0;
    QString KODU, UNVANI, ADI_SOYADI, GRUP_KODU, GRUP_ADI;
    int HESAP_TIPI = 0;
    QString ADRES1, ADRES2, ADRES_ILILCE, FIRMA_YETKILISI, MUHASEBE_YETKILISI, IS_TELEFONU1, CEP_TELEFONU1;
    QString OZEL_KOD[4];
    TDateTime OZEL_TARIH1, OZEL_TARIH2;
    Currency OZEL_TUTAR1, OZEL_TUTAR2;
    int ORJINAL_DOVIZ = 0, DOVIZ_CINSI = 0;
};

// The accounts holding the text (none: every active account), at most Sinir rows (0: no limit).
// Each column takes the text's first characters up to its own width, the text reaching the
// statement only as parameters.
std::vector<TCariSatiri> Ara(fb::Database& Db, const QString& Metin, int Sinir = 0);
// "HESAP_TIPI" texts of the list ("ALICI/SATICI" without blanks); other values as their number.
QString HesapTipiMetni(int HesapTipi);

// The balances shown under the list: a negative sum of debits or credits counts as 0.
struct TBakiye {
    Currency Bakiye, DovizBakiye;
};
TBakiye Bakiyesi(fb::Database& Db, const QString& Kod);

enum TSilmeSonucu { ssSilindi, ssGorevVar, ssHareketVar };
// Refused while a project task names the account or any movement row (deleted documents too)
// carries its code; otherwise the account, its addresses, guarantees, contacts, meetings and bank
// rows and one history row go in one transaction.
// What stops a delete (ssSilindi when nothing does), asked before the confirmation.
TSilmeSonucu SilmeEngeli(fb::Database& Db, const QString& Kod);
TSilmeSonucu CariSil(fb::Database& Db, int ID, const QString& Kod, const QString& Unvan);
inline const QString GorevVarMesaji =
    QStringLiteral("Cari hesaba ait Görev tanımı yapıldığı için silme işlemi yapamazsınız.");
QString HareketVarMesaji(const QString& Kod);
QString SilmeSorusu(const QString& Kod, const QString& Unvan);

inline const QString Baslik = QStringLiteral("CARİ HESAP LİSTESİ");
inline const QString YetkiEkrani = QStringLiteral("TCari_HizliListesi");
inline const QString DetayYetkiEkrani = QStringLiteral("TCari_HizliListesiDetay");
inline const QString ListeYetkiEkrani = QStringLiteral("TCari_Listesi");
QString ArananMetni(const QString& Metin);
QString BulunamadiSorusu(const QString& Metin);

} // namespace CariHizliListe
