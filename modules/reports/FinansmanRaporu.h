#pragma once
// What the firm expects to collect and has to pay in a range of due dates: the manual rows kept in
// FINANSRAPORU, cheques and notes due in the range, sales and purchase invoices due in the range,
// and the current balances of the cash boxes and bank accounts.
#include "platform/types/Currency.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>
#include <vector>

namespace fb {
class Database;
}

namespace FinansmanRaporu {

enum TIslemTipi { itTahsilat = 1, itOdeme = 2 };

struct TSatir {
    int ID = 0, ISLEM_TIPI = 0, TAHSILAT_GRUBU = 0, ODEME_GRUBU = 0, ISLEM_ID = 0, ISLEM_KODU = 0,
        KAMBIYO_ID = 0;
    QString TAHSILAT_GRUBU_ADI, ODEME_GRUBU_ADI;
    QDate TARIH, VADESI;
    QTime SAAT;
    QString CARI_KOD, BELGE_NO, ACIKLAMA;
    Currency TUTAR;
    int DOVIZ_CINSI = 0;
    Currency DOVIZ_TUTAR, DOVIZ_KURU;
    bool ELLENGIRILMIS = false; // a row of FINANSRAPORU
};

// The group headings written into the report data, the group texts of the grids and the lists the
// entry dialog offers (code, text).
QString TahsilatGrubuBasligi(int Grup);
QString OdemeGrubuBasligi(int Grup);
QString TahsilatGrubuMetni(int Grup);
QString OdemeGrubuMetni(int Grup);
const std::vector<std::pair<int, QString>>& TahsilatGruplari();
const std::vector<std::pair<int, QString>>& OdemeGruplari();

struct TListeler {
    std::vector<TSatir> Tahsilatlar, Odemeler; // each sorted by its group code
};
TListeler Hazirla(fb::Database& Db, const QDate& Baslangic, const QDate& Bitis);

// The manual rows. Adding, editing and deleting ask the user's right first; a refusal, or a row
// without type, due date or amount, raises EFinansmanRaporu and writes nothing.
enum class TYetki { Ekle, Degistir, Sil };
using TYetkiSorgusu = std::function<bool(TYetki)>;

struct EFinansmanRaporu : std::runtime_error {
    using std::runtime_error::runtime_error;
    QString Mesaj;
    explicit EFinansmanRaporu(const QString& M) : std::runtime_error(M.toStdString()), Mesaj(M) {}
};

std::optional<TSatir> SatirOku(fb::Database& Db, int ID);
// Inserts the row when its ID is 0 or less, else updates it; returns its ID.
int SatirKaydet(fb::Database& Db, const TSatir& Satir, const TYetkiSorgusu& Yetkili);
void SatirSil(fb::Database& Db, int ID, const TYetkiSorgusu& Yetkili);

} // namespace FinansmanRaporu
