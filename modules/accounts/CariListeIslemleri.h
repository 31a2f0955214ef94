#pragma once
// The bulk operations of the current-account list: deleting accounts that have no movements (with
// their detail rows and a history row each), giving the listed accounts new numbered codes with
// every record that holds the old code, and entering the missing accounting codes of the listed
// accounts into the chart of accounts. Each operation runs in one transaction: an error half way
// rolls all of it back and reaches the caller; values are bound as parameters.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fb {
class Database;
}

namespace CariListeIslemleri {

// Called after each account of an operation (its place and code); a throw stops the operation and
// undoes all of it (the progress bar goes there).
using TIlerleme = std::function<void(int Sira, const QString& Kod)>;

struct TCariHesap {
    int ID = 0;
    QString Kodu, Unvani;
};

// Whether a movement row carries the account's code.
bool HareketVar(fb::Database& Db, const QString& Kod);
// Whether a task names the account as its requester.
bool GorevVar(fb::Database& Db, const QString& Kod);

// "KAYIT SİLİNEMEZ !" text of an account with movements.
QString HareketVarMetni(const QString& Kod);
inline const QString GorevVarMetni =
    QStringLiteral("Cari hesaba ait Görev tanımı yapıldığı için silme işlemi yapamazsınız.");
// The questions of a single and of a bulk delete.
QString SilmeSorusu(const QString& Kod, const QString& Unvan);
QString TopluSilmeSorusu(int Adet);

// Deletes the accounts that have neither movements nor tasks, with their detail rows and one LOG
// row each, in one transaction; the others are skipped. Answers the codes deleted.
QStringList HesaplariSil(fb::Database& Db, const QList<TCariHesap>& Hesaplar, const TIlerleme& Ilerleme = {});

// The code after Onceki: the series and the next number, in at least four digits when the start
// code was given, six when it was empty ("C00009" gives "C0010", "" gives "000001").
QString SiradakiKod(const QString& Onceki, bool BaslangicVar);

struct TKodDegisimi {
    QString EskiKod, YeniKod;
    bool Degisti = false; // false: the new code already belonged to an account
};
// Every column the design ties to an account code, as table and column (with a condition on the
// row's kind where the column holds other codes too).
struct TKodSahibi {
    const char* Tablo;
    const char* Kolon;
    const char* Kosul; // extra condition, or empty
};
const std::vector<TKodSahibi>& KodSahipleri();
// Gives the accounts, in the given order, the codes that follow BaslangicKodu, moving every code
// holder with them, in one transaction; a code already taken keeps the account's old code.
std::vector<TKodDegisimi> HesapKodlariniYenidenOlustur(fb::Database& Db, const QStringList& Kodlar,
                                                       const QString& BaslangicKodu,
                                                       const TIlerleme& Ilerleme = {});

// The uniform chart's main account of a kind ("120", "320", "331", "335", "136"); empty for kinds
// 6-8 and others.
QString AnaHesap(int HesapTipi);
// For every listed account (by id) without an accounting code: builds its code, stores it on the
// account and enters it, with any missing upper level, into HESAPPLANI, in one transaction.
// Answers the number of accounts given a code.
int OlmayanMuhasebeKodlariniOlustur(fb::Database& Db, const QList<int>& IDler,
                                    const TIlerleme& Ilerleme = {});

// The start-code question and the warnings of the re-numbering.
inline const QString KodDegistirBasligi = QStringLiteral("HESAP KODU DEĞİŞTİR");
inline const QString KodDegistirSorusu = QStringLiteral("Başlangıç Hesap Kodunu Giriniz Örneğin 00001 gibi)");
inline const QString UzunSurerMetni =
    QStringLiteral("Bu yapılan işlem cari hesap sayısına göre uzun sürebilir. İşlem Başladıktan sonra sonuna "
                   "kadar beklemeniz gerekmektedir.");
inline const QString VazgecSorusu =
    QStringLiteral("Yaptığınız işlem tüm kayıtlarınızda değişiklik yapacaktır. Vazgeçmek İstermisiniz ?");
inline const QString DevamSorusu = QStringLiteral("İşleme devam edilsinmi ?");

} // namespace CariListeIslemleri
