/*
 * Stores, lists, deletes and opens files kept as rows of DOSYALAR. Reads share one column list and
 * one positional row reader, and the bytes in DOSYA are fetched separately by DosyaIcerigi, so a
 * listing doesn't load them. Saving and deleting each put the row and its history row in one write
 * transaction that counts only once Onayla is reached. Opening runs in a fixed order: read the
 * row, reduce the stored name to a plain base name, write the bytes to a folder, ask for consent
 * when the file would run code, then hand the path to the opener.
 */
#include "modules/accounts/DosyaYonetimi.h"

#include "core/lib/KitaplikYardimcilari.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "modules/common/SorguKosullari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/os/TempFolder.h"
#include "platform/types/Currency.h"
#include "platform/types/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

namespace DosyaYonetimi {

namespace {

// Document kind passed to LogYaz with each history row written here.
constexpr uint8_t ikDosyalar = 124;

// SatirOku reads these columns by position, so a column added or moved here must change there too.
// DOSYA is left out to keep the bytes out of listings.
const QString kSutunlar =
    QStringLiteral("ID, DOSYA_BOYUTU, DOSYA_ADI, DOSYA_UZANTISI, EKLEME_TARIHI, ACIKLAMA, "
                   "BELGE_TARIHI, BELGE_NO, GRUP_KODU, OZEL_KOD, ISLEM_TURU, ISLEM_ID, KOD");

using AlanOkuma::Metin;

// Field numbers follow kSutunlar. The -1 given for ISLEM_TURU and ISLEM_ID is the same "none"
// value a fresh TDosyaKaydi starts with.
TDosyaKaydi SatirOku(fb::Statement& q) {
    TDosyaKaydi k;
    k.ID = q.Fields(0)->AsInteger();
    k.DosyaBoyutu = AlanOkuma::Ondalik(q.Fields(1));
    k.DosyaAdi = Metin(q.Fields(2));
    k.DosyaUzantisi = Metin(q.Fields(3));
    k.EklemeTarihi = AlanOkuma::Zaman(q.Fields(4));
    k.Aciklama = Metin(q.Fields(5));
    k.BelgeTarihi = AlanOkuma::Zaman(q.Fields(6));
    k.BelgeNo = Metin(q.Fields(7));
    k.GrupKodu = Metin(q.Fields(8));
    k.OzelKod = Metin(q.Fields(9));
    k.IslemTuru = AlanOkuma::Tamsayi(q.Fields(10), -1);
    k.IslemID = AlanOkuma::Tamsayi(q.Fields(11), -1);
    k.Kod = Metin(q.Fields(12));
    return k;
}

// An empty date is stored as today's; the caller's record is not altered, since t is a copy.
void Tarih(fb::Statement& st, const char* Ad, TDateTime t) {
    st.ParamByName(QString::fromLatin1(Ad))->SetAsDate(t.isEmpty() ? DateTimeUtils::Date() : t);
}

// Types whose opening runs code: programs, scripts, desktop entries and installers.
const QSet<QString>& CalisanTurler() {
    // Entries are lower case and carry no dot, because CalistirilabilirMi looks up a lowered
    // suffix without its dot. An entry written as ".sh" or "SH" would not match.
    static const QSet<QString> s = {
        QStringLiteral("sh"),       QStringLiteral("bash"),   QStringLiteral("zsh"),
        QStringLiteral("csh"),      QStringLiteral("ksh"),    QStringLiteral("fish"),
        QStringLiteral("desktop"),  QStringLiteral("exe"),    QStringLiteral("com"),
        QStringLiteral("bat"),      QStringLiteral("cmd"),    QStringLiteral("msi"),
        QStringLiteral("scr"),      QStringLiteral("pif"),    QStringLiteral("vbs"),
        QStringLiteral("vbe"),      QStringLiteral("js"),     QStringLiteral("jse"),
        QStringLiteral("wsf"),      QStringLiteral("ps1"),    QStringLiteral("py"),
        QStringLiteral("pl"),       QStringLiteral("rb"),     QStringLiteral("php"),
        QStringLiteral("jar"),      QStringLiteral("run"),    QStringLiteral("bin"),
        QStringLiteral("appimage"), QStringLiteral("deb"),    QStringLiteral("rpm"),
        QStringLiteral("so"),       QStringLiteral("elf"),    QStringLiteral("out"),
        QStringLiteral("command"),  QStringLiteral("lnk"),    QStringLiteral("url"),
        QStringLiteral("reg"),      QStringLiteral("hta"),    QStringLiteral("cpl"),
        QStringLiteral("apk"),      QStringLiteral("x86_64"), QStringLiteral("ko"),
        QStringLiteral("service")};
    return s;
}

} // namespace

// Where() supplies the condition text and Yaz() binds its parameters, so both must come from the
// same k. An owner with IslemID 42, no code and kind 0 gives conditions on ISLEM_ID and ISLEM_TURU
// only.
QList<TDosyaKaydi> DosyalariListele(fb::Database& Db, const TDosyaSahibi& Sahibi) {
    OrtakIslemler::TSorguKosullari k;
    if (Sahibi.IslemID > 0)
        k.Ekle(QStringLiteral("ISLEM_ID = :ISLEM_ID"), QStringLiteral("ISLEM_ID"), Variant(Sahibi.IslemID));
    if (!Sahibi.Kod.isEmpty())
        k.Ekle(QStringLiteral("KOD = :KOD"), QStringLiteral("KOD"), Variant(Sahibi.Kod));
    // Kind 0 is a real kind, so the test is 0 or more, unlike the id's test above.
    if (Sahibi.IslemTuru >= 0)
        k.Ekle(QStringLiteral("ISLEM_TURU = :ISLEM_TURU"), QStringLiteral("ISLEM_TURU"),
               Variant(Sahibi.IslemTuru));
    QList<TDosyaKaydi> l;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral("SELECT %1 FROM DOSYALAR").arg(kSutunlar) + k.Where() + QStringLiteral(" ORDER BY ID"),
        [&](fb::Statement& q) { k.Yaz(q); }, [&](fb::Statement& q) { l << SatirOku(q); });
    return l;
}

bool DosyaOku(fb::Database& Db, int ID, TDosyaKaydi& Kayit) {
    return OrtakIslemler::IlkSatiriOku(
        Db, QStringLiteral("SELECT %1 FROM DOSYALAR WHERE ID = :ID").arg(kSutunlar),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID); },
        [&](fb::Statement& q) { Kayit = SatirOku(q); });
}

// A missing row and a NULL column both give empty bytes; a caller that must tell them apart asks
// DosyaOku first, as DosyayiAc does.
QByteArray DosyaIcerigi(fb::Database& Db, int ID) {
    QByteArray b;
    OrtakIslemler::IlkSatiriOku(
        Db, QStringLiteral("SELECT DOSYA FROM DOSYALAR WHERE ID = :ID"),
        [&](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID); },
        [&](fb::Statement& q) {
            if (!q.Fields(0)->IsNull()) b = q.Fields(0)->AsBytes();
        });
    return b;
}

void DosyaBilgileriniAl(const QString& Yol, TDosyaKaydi& Kayit) {
    const QFileInfo fi(Yol);
    Kayit.DosyaAdi = fi.fileName();
    // Only the part after the last dot counts, with its case kept: "a.tar.gz" gives ".gz". A name
    // without a suffix gives an empty type rather than a lone dot.
    Kayit.DosyaUzantisi = fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix();
    // Dividing by 1024.0 keeps the fraction: 1536 bytes become 1.5.
    Kayit.DosyaBoyutu = double(fi.size()) / 1024.0;
    Kayit.EklemeTarihi = DateTimeUtils::Date();
}

// The limit counts the dot: ".docx" (5) fits, ".accdb" (6) is refused, and the message names 4
// characters because the user thinks of the type without its dot.
QString UzantiHatasi(const QString& Uzanti) {
    if (Uzanti.size() <= UzantiUzunlugu) return {};
    return QStringLiteral("\"%1\" dosya türü saklanamaz: dosya türü en fazla %2 karakter olabilir.")
        .arg(Uzanti)
        .arg(UzantiUzunlugu - 1);
}

// The type check and the reading of the whole file come before the transaction opens, so either
// failure leaves the database untouched.
void DosyaKaydet(fb::Database& Db, TDosyaKaydi& Kayit, const QString& Yol) {
    if (const QString h = UzantiHatasi(Kayit.DosyaUzantisi); !h.isEmpty()) throw Exception(h);
    QByteArray icerik;
    if (!Yol.isEmpty()) {
        QFile f(Yol);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("\"%1\" dosyası açılamadı: %2").arg(Yol, f.errorString()));
        icerik = f.readAll();
    }
    const bool yeni = Kayit.ID < 1;
    static const QStringList kolonlar = {
        QStringLiteral("DOSYA_BOYUTU"),  QStringLiteral("DOSYA_ADI"), QStringLiteral("DOSYA_UZANTISI"),
        QStringLiteral("EKLEME_TARIHI"), QStringLiteral("ACIKLAMA"),  QStringLiteral("BELGE_TARIHI"),
        QStringLiteral("BELGE_NO"),      QStringLiteral("GRUP_KODU"), QStringLiteral("OZEL_KOD"),
        QStringLiteral("ISLEM_TURU"),    QStringLiteral("ISLEM_ID"),  QStringLiteral("KOD")};
    QStringList k = kolonlar, atama, params;
    // DOSYA joins the statement only with a path; an update without one doesn't mention the column
    // and so keeps the stored bytes. The binding of DOSYA below must use the same condition.
    if (!Yol.isEmpty()) k << QStringLiteral("DOSYA");
    // Builds both statement forms from one list: KOD becomes "KOD = :KOD" for the update and
    // ":KOD" for the insert. Each listed column needs its binding below.
    for (const QString& a : k) {
        atama << a + QStringLiteral(" = :") + a;
        params << u':' + a;
    }
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement st(&Db, &yazma.Tr);
    if (yeni)
        st.SetSQL(QStringLiteral("INSERT INTO DOSYALAR (%1) VALUES (%2) RETURNING ID")
                      .arg(k.join(u','), params.join(u',')));
    else
        st.SetSQL(QStringLiteral("UPDATE DOSYALAR SET %1 WHERE ID = :ID").arg(atama.join(u',')));
    st.ParamByName(QStringLiteral("DOSYA_BOYUTU"))->SetAsFloat(Kayit.DosyaBoyutu);
    // Longer text is cut to a fixed length here and for BELGE_NO, GRUP_KODU, OZEL_KOD and KOD,
    // whereas an overlong type is refused.
    st.ParamByName(QStringLiteral("DOSYA_ADI"))->SetAsString(Kayit.DosyaAdi.left(200));
    st.ParamByName(QStringLiteral("DOSYA_UZANTISI"))->SetAsString(Kayit.DosyaUzantisi);
    Tarih(st, "EKLEME_TARIHI", Kayit.EklemeTarihi);
    st.ParamByName(QStringLiteral("ACIKLAMA"))->SetAsString(Kayit.Aciklama);
    Tarih(st, "BELGE_TARIHI", Kayit.BelgeTarihi);
    st.ParamByName(QStringLiteral("BELGE_NO"))->SetAsString(Kayit.BelgeNo.left(20));
    st.ParamByName(QStringLiteral("GRUP_KODU"))->SetAsString(Kayit.GrupKodu.left(30));
    st.ParamByName(QStringLiteral("OZEL_KOD"))->SetAsString(Kayit.OzelKod.left(20));
    st.ParamByName(QStringLiteral("ISLEM_TURU"))->SetAsInteger(Kayit.IslemTuru);
    st.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(Kayit.IslemID);
    st.ParamByName(QStringLiteral("KOD"))->SetAsString(Kayit.Kod.left(30));
    if (!Yol.isEmpty()) st.ParamByName(QStringLiteral("DOSYA"))->SetAsBytes(icerik);
    if (!yeni) st.ParamByName(QStringLiteral("ID"))->SetAsInteger(Kayit.ID);
    st.ExecQuery();
    // The insert hands back its new ID as field 0, which has to be read before the statement
    // closes.
    const int id = yeni ? st.Fields(0)->AsInteger() : Kayit.ID;
    st.Close();
    OrtakIslemler::LogYaz(Db, yazma.Tr, yeni ? OrtakIslemler::ltKayit : OrtakIslemler::ltDegisti, ikDosyalar,
                          Kayit.DosyaAdi, Kayit.IslemID, Kayit.BelgeTarihi, Kayit.BelgeNo, Currency());
    yazma.Onayla();
    // Set only after the commit: if anything raises earlier, a new record still has its old ID and
    // a retry inserts again.
    Kayit.ID = id;
}

void DosyaSil(fb::Database& Db, int ID) {
    TDosyaKaydi k;
    // The row is read first because the history row needs its name, owner and document after it is
    // gone. An unknown ID returns quietly, without a history row.
    if (!DosyaOku(Db, ID, k)) return;
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement st(&Db, &yazma.Tr);
    st.SetSQL(QStringLiteral("DELETE FROM DOSYALAR WHERE ID = :ID"));
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    st.ExecQuery();
    OrtakIslemler::LogYaz(Db, yazma.Tr, OrtakIslemler::ltSilindi, ikDosyalar, k.DosyaAdi, k.IslemID,
                          k.BelgeTarihi, k.BelgeNo, Currency());
    yazma.Onayla();
}

// "C:\belge\.gizli.pdf" becomes "C:/belge/.gizli.pdf", then ".gizli.pdf", then "gizli.pdf". A name
// that ends in a slash leaves nothing and becomes "dosya".
QString GuvenliDosyaAdi(const QString& DosyaAdi) {
    QString ad = DosyaAdi.trimmed();
    ad.replace(u'\\', u'/');
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and keeps the whole name.
    ad = ad.mid(ad.lastIndexOf(u'/') + 1);
    QString temiz;
    for (QChar c : ad)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f) temiz += c;
    while (temiz.startsWith(u'.'))
        temiz.remove(0, 1);
    // Removing characters can uncover blanks at the ends: ". a.txt" is " a.txt" at this point.
    temiz = temiz.trimmed();
    return temiz.isEmpty() ? QStringLiteral("dosya") : temiz;
}

bool CalistirilabilirMi(const QString& DosyaAdi, const QByteArray& Icerik) {
    // The suffix is checked first; the bytes then catch a program stored under another type, such
    // as a script named "fatura.pdf".
    if (CalisanTurler().contains(QFileInfo(DosyaAdi.trimmed()).suffix().toLower())) return true;
    // The ELF mark is split into two literals because E is a hex digit and would otherwise be
    // taken into the \x7f escape.
    return Icerik.startsWith("#!") ||
           Icerik.startsWith("\x7f"
                             "ELF") ||
           Icerik.startsWith("MZ") || Icerik.startsWith("[Desktop Entry]");
}

QString CalistirmaSorusu(const QString& DosyaAdi) {
    return u'"' + DosyaAdi +
           QStringLiteral("\" bir program ya da komut dosyasıdır; açıldığında bilgisayarınızda "
                          "çalışır.\nYine de açmak istiyor musunuz ?");
}

TAcmaSonucu DosyayiAc(fb::Database& Db, int ID, const TAcmaAyarlari& Ayarlar, QString* Yazilan) {
    TDosyaKaydi k;
    // A missing row shares the result of a failed write; AcmaHataMetni's text covers both.
    if (!DosyaOku(Db, ID, k)) return asYazilamadi;
    const QByteArray icerik = DosyaIcerigi(Db, ID);
    const QString ad = GuvenliDosyaAdi(k.DosyaAdi);
    QString yol;
    try {
        const QString klasor = Ayarlar.Klasor.isEmpty() ? os::privateTempFolder() : Ayarlar.Klasor;
        yol = klasor + (klasor.endsWith(u'/') ? QString() : QStringLiteral("/")) + ad;
        // A link or folder of that name is not written through.
        if (QFileInfo(yol).isSymLink() || QFileInfo(yol).isDir()) return asYazilamadi;
        // QSaveFile replaces the target only on commit, so a failed or short write leaves an
        // earlier file of that name intact.
        QSaveFile f(yol);
        if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size() || !f.commit())
            return asYazilamadi;
        // Readable and writable by the owner only, never executable.
        QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } catch (const std::exception&) {
        return asYazilamadi;
    }
    // The path is reported from here on, even when the user then declines or the opening fails;
    // the written file stays in the folder.
    if (Yazilan) *Yazilan = yol;
    if (!QFileInfo(yol).isFile()) return asAcilamadi;
    // Without an Onayla callback a file that runs code counts as declined.
    if (CalistirilabilirMi(ad, icerik) && !(Ayarlar.Onayla && Ayarlar.Onayla(ad))) return asVazgecildi;
    const bool acildi = Ayarlar.Ac ? Ayarlar.Ac(yol) : Kitaplik::DosyaAc(yol);
    return acildi ? asAcildi : asAcilamadi;
}

QString AcmaHataMetni(TAcmaSonucu Sonuc) {
    switch (Sonuc) {
    case asYazilamadi:
        return QStringLiteral("Dosya okunamadı/oluşturulamadı");
    case asAcilamadi:
        return QStringLiteral("dosya Açılamadı");
    // Opened and declined give an empty text, as neither is an error.
    default:
        return {};
    }
}

} // namespace DosyaYonetimi
