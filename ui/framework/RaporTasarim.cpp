/*
 * Carries out the design commands of the print preview: copy, make default, edit, delete, share
 * through the database and load what others shared. Names given for copying, sharing or loading
 * are first turned into a path inside the user's design folder, and a refused name ends that step
 * with a reason. Each item of the design box keeps its file path under Qt::UserRole, so commands
 * that write or remove files must then bring the box back in line with the disk. Sharing and
 * loading both cut the report name in the same way, which is what lets one find the other's
 * records.
 */
#include "ui/framework/RaporTasarim.h"

#include "core/db/RaporTasarimlari.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/firebird/Database.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/FrxPreview.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QSaveFile>
#include <QSignalBlocker>

namespace RaporTasarim {

using namespace Kitaplik;

// When set, supplies the database for sharing and loading instead of the session's firm database;
// it may return null, which both commands report.
std::function<fb::Database*()> PaylasimVeritabani;
// When set, replaces the input dialog for a copy's name. It takes the title, the question and the
// text to fill in, and returns false for a cancel.
std::function<bool(const QString&, const QString&, QString&)> GirdiKutusu;

namespace {

void uyari(const QString& metin) {
    Kitaplik::Bildir(metin, QStringLiteral("UYARI"));
}

// QSaveFile writes to a temporary file and puts it in place only on commit, so a failed or short
// write leaves an existing design untouched. `hata` may be null and is not changed on success.
bool dosyayaYaz(const QString& dosya, const QByteArray& icerik, QString* hata) {
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size() || !f.commit()) {
        if (hata) *hata = QStringLiteral("'%1' yazılamadı: %2").arg(dosya, f.errorString());
        return false;
    }
    return true;
}

fb::Database* veritabani() {
    return PaylasimVeritabani ? PaylasimVeritabani() : Kitaplik::Oturum().FirmaVeritabani;
}

// The item of a design file in the design box, by its file name: the user's file of a name and the
// shipped one are the same design.
int tasarimSirasi(const QComboBox* kutu, const QString& dosya) {
    // The folder is ignored and the comparison is case-sensitive; the first match wins and -1
    // means that no item has this file name.
    const QString ad = QFileInfo(dosya).fileName();
    for (int i = 0; i < kutu->count(); ++i)
        if (QFileInfo(kutu->itemData(i, Qt::UserRole).toString()).fileName() == ad) return i;
    return -1;
}

} // namespace

// Returns the name fit for a file, or an empty string with the reason in Hata. Characters that
// could steer the path are refused, while the merely unsuitable ones become "_": " Fatura: A4 "
// gives "Fatura_ A4".
QString TasarimAdiTemizle(const QString& Ad, QString* Hata) {
    // Trimming comes first, so a name of blanks counts as empty and a leading dot is found even
    // behind spaces.
    const QString ad = Ad.trimmed();
    auto red = [&](const QString& neden) {
        if (Hata) *Hata = QStringLiteral("\"%1\" tasarım adı olarak kullanılamaz: %2").arg(Ad, neden);
        return QString();
    };
    if (ad.isEmpty()) return red(QStringLiteral("ad boş."));
    if (ad.contains(QLatin1Char('/')) || ad.contains(QLatin1Char('\\')))
        return red(QStringLiteral("klasör ayıracı (/ veya \\) içeremez."));
    if (ad.contains(QStringLiteral(".."))) return red(QStringLiteral("\"..\" içeremez."));
    if (ad.startsWith(QLatin1Char('.'))) return red(QStringLiteral("nokta ile başlayamaz."));
    QString temiz;
    for (const QChar ch : ad) {
        // Codes 0 to 31 and 127 are refused. A tab at either end is already gone through trimming,
        // so only one inside the name gets here.
        if (ch.unicode() < 32 || ch.unicode() == 127)
            return red(QStringLiteral("denetim karakteri içeremez."));
        temiz += QStringLiteral("*?:<>|\"").contains(ch) ? QLatin1Char('_') : ch;
    }
    // Clearing the text lets callers read an empty Hata as success, even when they reuse the
    // string.
    if (Hata) Hata->clear();
    return temiz;
}

// The path is checked again after it is built, because the report's file name goes into it as well
// as the cleaned design name. An empty result means refusal, with the reason in Hata.
QString GuvenliKopyaDosyasi(const QString& RaporDosyaAdi, const QString& Ad, QString* Hata) {
    const QString temiz = TasarimAdiTemizle(Ad, Hata);
    if (temiz.isEmpty()) return {};
    const QString dosya = FrxCxReport::KullaniciTasarimDosyasi(RaporDosyaAdi, temiz);
    // Both sides are made absolute and cleaned, so a trailing slash or a "." part makes no
    // difference. The folders must be equal; a subfolder is refused too.
    const QString klasor =
        QDir::cleanPath(QFileInfo(FrxCxReport::KullaniciTasarimKlasoru()).absoluteFilePath());
    if (QDir::cleanPath(QFileInfo(dosya).absolutePath()) != klasor) {
        if (Hata) *Hata = QStringLiteral("\"%1\" tasarımı rapor klasörünün dışına yazılamaz.").arg(Ad);
        return {};
    }
    return dosya;
}

} // namespace RaporTasarim

namespace FrxPreview {

using namespace Kitaplik;

using namespace RaporTasarim;

// An empty YeniAd asks the user for a name, and a cancel returns false without a message. A design
// already stored under the resulting file name is overwritten.
bool TBaskiOnIzleme::TasarimKopyala(const QString& YeniAd) {
    QString ad = YeniAd;
    if (ad.isEmpty()) {
        const QString baslik = QStringLiteral("Rapor Tasırımının Kopyasını Oluştur");
        const QString soru = QStringLiteral("Lütfen tasarım için yeni bir isim veriniz :");
        bool tamam = false;
        if (GirdiKutusu)
            tamam = GirdiKutusu(baslik, soru, ad);
        else
            ad = QInputDialog::getText(this, baslik, soru, QLineEdit::Normal, QString(), &tamam);
        if (!tamam) return false;
    }
    QString hata;
    const QString dosya = GuvenliKopyaDosyasi(RaporDosyaAdi, ad, &hata);
    if (dosya.isEmpty()) {
        uyari(hata);
        return false;
    }
    QDir().mkpath(FrxCxReport::KullaniciTasarimKlasoru());
    const QString kaynak = SeciliTasarimDosyasi();
    bool oldu = false;
    // A design that exists on disk is copied byte for byte; otherwise the report held in memory is
    // saved, with a page added if it has none.
    if (!kaynak.isEmpty() && QFileInfo::exists(kaynak)) {
        QFile f(kaynak);
        if (f.open(QIODevice::ReadOnly))
            oldu = dosyayaYaz(dosya, f.readAll(), &hata);
        else
            hata = QStringLiteral("'%1' okunamadı: %2").arg(kaynak, f.errorString());
    } else {
        if (AktifRapor()->pageCount() == 0) AktifRapor()->addPage();
        oldu = AktifRapor()->saveToFile(dosya, &hata);
    }
    if (!oldu) {
        uyari(QStringLiteral("Tasarımın kopyası oluşturulamadı. %1").arg(hata));
        return false;
    }
    // The caption is made from the name as typed, not from the cleaned file name, so the two can
    // differ where a character was replaced.
    const QString metin = DosyaKokAdi(ad.trimmed());
    {
        // Adding an item or moving the index would emit signals while the item still lacks its
        // path; they are held back, and TasarimSec is called once the block ends.
        const QSignalBlocker b(aTasarim);
        int i = tasarimSirasi(aTasarim, dosya);
        if (i < 0) {
            aTasarim->addItem(metin);
            i = aTasarim->count() - 1;
            aTasarim->setItemData(i, TasarimResmi, Qt::UserRole + 1);
            aTasarim->setItemData(i, 0, Qt::UserRole + 2);
        }
        // Set for a found item as well: one that pointed to the shipped file of this name now
        // points to the user's copy.
        aTasarim->setItemData(i, dosya, Qt::UserRole);
        aTasarim->setCurrentIndex(i);
    }
    TasarimSec(aTasarim->currentIndex());
    return true;
}

// The default is stored by the design's caption, not by its path; nothing happens without a
// selection, and "Hayır" is the default answer.
void TBaskiOnIzleme::VarsayilanTasarimYap() {
    if (aTasarim->currentIndex() < 0) return;
    const QString metin = SeciliTasarimMetni();
    if (Kitaplik::Sor(
            QLatin1Char('"') + metin +
                QStringLiteral("\" isimli rapor tasarımını varsayılan olarak atamak istiyor musunuz ?"),
            QStringLiteral("Varsayılan Tasarım"), mrSoru, dgHayir))
        VarsayilanTasarimKaydet(metin);
}

// Returns true only when the designer reports success. An empty selection is treated like the
// standard design and goes through both warnings.
bool TBaskiOnIzleme::TasarimDuzenle() {
    const bool standart = aTasarim->currentIndex() < 0 || StandartTasarimSecili();
    if (standart) {
        // Here "Tamam" is the way out and the default; only dgGec leads on to the second question.
        if (Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(QStringLiteral(
                    "Orjinal tasarım DEĞİŞTİRİLEMEZ ! Her güncellemede orjinal tasarımlar silinerek yenisi "
                    "ile güncellenir. Bunun yerine tasarımın bir kopyasını oluşturup üzerinde değişiklik "
                    "yapabilirsiniz.")),
                QStringLiteral("UYARI"), mrDikkat1, TMesajDugmeleri{dgTamam, dgGec}, dgTamam,
                nullptr) != dgGec)
            return false;
        if (!Kitaplik::Sor(
                QStringLiteral(
                    "Lütfen Dikkat ! Orjinal tasarımı değiştirseniz bile ilk güncellemede yaptığınız "
                    "değişiklikler silinecektir. Bu durumu kabul ederek değişiklik bölümüne girmeyi istiyor "
                    "musunuz ? "),
                QStringLiteral("ÇOK DİKKATLİ OLUN !"), mrTehlike, dgHayir))
            return false;
        // Points the report at the user's file, which is also taken as the save target below.
        AktifRapor()->FileName = FrxCxReport::KullaniciTasarimDosyasi(RaporDosyaAdi);
    }
    if (!BaskiHizmetleri().TasarimciVar()) {
        uyari(QStringLiteral("Rapor tasarımcısı bu kurulumda bulunmuyor; tasarım düzenlenemez."));
        return false;
    }
    if (AktifRapor()->pageCount() == 0) AktifRapor()->addPage();
    // The edited design is saved as the user's file of its name; the shipped one stays as it is.
    const QString dosya =
        standart ? AktifRapor()->FileName
                 : FrxCxReport::KullaniciTasarimKlasoru() + QFileInfo(SeciliTasarimDosyasi()).fileName();
    QDir().mkpath(FrxCxReport::KullaniciTasarimKlasoru());
    if (!BaskiHizmetleri().Tasarla(*AktifRapor(), dosya)) return false;
    // The item is redirected only once the user's file really exists; until then it keeps the path
    // it had.
    if (aTasarim->currentIndex() >= 0 && QFileInfo::exists(dosya)) {
        const QSignalBlocker b(aTasarim);
        aTasarim->setItemData(aTasarim->currentIndex(), dosya, Qt::UserRole);
    }
    return true;
}

// The standard design is refused. A file that is already gone counts as deleted, so the list is
// still rebuilt and the stale item goes away.
bool TBaskiOnIzleme::TasarimSil() {
    if (aTasarim->currentIndex() < 0) return false;
    if (StandartTasarimSecili()) {
        uyari(QStringLiteral("Orjinal tasarımı silemezsiniz."));
        return false;
    }
    if (!Kitaplik::Sor(
            QLatin1Char('"') + SeciliTasarimMetni() +
                QStringLiteral("\" isimli rapor tasarımının kalıcı olarak silinmesini onaylıyor musunuz ?"),
            QStringLiteral("Tasarım Sil"), mrSoru, dgHayir))
        return false;
    QFile f(SeciliTasarimDosyasi());
    if (f.exists() && !f.remove()) {
        uyari(QStringLiteral("Tasarım silinemedi: %1").arg(f.errorString()));
        return false;
    }
    TasarimListesiniHazirla();
    // A combo box signals only a real change of index. Passing through -1 makes the move to 0 a
    // change even if the rebuilt list already stood at 0, so the first design gets selected anew.
    aTasarim->setCurrentIndex(-1);
    aTasarim->setCurrentIndex(0);
    return true;
}

// Returns false without a message when nothing or the standard design is selected, or when no file
// is found for the name.
bool TBaskiOnIzleme::TasarimPaylas() {
    if (aTasarim->currentIndex() < 0 || StandartTasarimSecili()) return false;
    const QString metin = SeciliTasarimMetni();
    QString hata;
    // The caption goes through the same cleaning as at copying, so a ":" in it leads to the file
    // stored with "_".
    const QString kullanici = GuvenliKopyaDosyasi(RaporDosyaAdi, metin, &hata);
    // The user's copy of that name, else the shipped one.
    const QString dosya =
        kullanici.isEmpty() ? QString() : FrxCxReport::TasarimDosyasiBul(QFileInfo(kullanici).fileName());
    if (dosya.isEmpty() || !QFileInfo::exists(dosya)) return false;
    // Unlike the other questions here, this one has "Evet" as its default answer.
    if (!Kitaplik::Sor(QLatin1Char('"') + metin +
                           QStringLiteral("\" isimli tasarım tüm kullanıcılar ile paylaşılacaktır,\r") +
                           QStringLiteral("Onaylıyor musunuz ?"),
                       QStringLiteral("TASARIMI PAYLAŞ"), mrSoru, dgEvet))
        return false;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) {
        uyari(QStringLiteral("'%1' okunamadı: %2").arg(dosya, f.errorString()));
        return false;
    }
    const QByteArray icerik = f.readAll();
    fb::Database* db = veritabani();
    if (!db) {
        uyari(QStringLiteral("Tasarım paylaşılamadı: veritabanı bağlantısı yok."));
        return false;
    }
    // Loading cuts the report name to 80 characters as well, so a name of 95 is stored and looked
    // up by the same first 80. Changing one cut without the other would hide the shared designs of
    // long names.
    const QString raporAdi = DosyaKokAdi(RaporDosyaAdi).left(80);
    const QString tasarimAdi = metin.left(80);
    RaporTasarimlari::TasarimPaylas(*db, raporAdi, tasarimAdi,
                                    Kitaplik::Oturum().Kullanici.AdiSoyadi.left(50), icerik);
    return true;
}

// Returns how many designs were written; 0 also stands for a declined question or no database. One
// bad design does not stop the rest: its reason is collected and shown at the end.
int TBaskiOnIzleme::PaylasilanTasarimlariYukle() {
    if (!Kitaplik::Sor(
            QStringLiteral(
                "Bu raporla ilgili tasarımlar sunucundan indirilecektir. Mevcut tasarımlarınızı üzerine "
                "yazılacak.,\rOnaylıyor musunuz ?"),
            QStringLiteral("TASARIM YÜKLE"), mrSoru, dgHayir))
        return 0;
    fb::Database* db = veritabani();
    if (!db) {
        uyari(QStringLiteral("Paylaşılan tasarımlar yüklenemedi: veritabanı bağlantısı yok."));
        return 0;
    }
    const QList<RaporTasarimlari::TPaylasilanTasarim> tasarimlar =
        RaporTasarimlari::PaylasilanTasarimlar(*db, DosyaKokAdi(RaporDosyaAdi).left(80));
    QDir().mkpath(FrxCxReport::KullaniciTasarimKlasoru());
    int yazilan = 0;
    QStringList reddedilenler;
    for (const RaporTasarimlari::TPaylasilanTasarim& t : tasarimlar) {
        const QString& ad = t.TasarimAdi;
        const QByteArray& icerik = t.Rapor;
        QString hata;
        // The name comes from the database, so it must pass the same checks as one typed by the
        // user before it becomes a path.
        const QString dosya = GuvenliKopyaDosyasi(RaporDosyaAdi, ad, &hata);
        if (!dosya.isEmpty()) {
            // Another user's design is checked before it lands among ours.
            report::Report deneme;
            // The design is parsed into a throwaway report just to see that it loads; what gets
            // written is the received bytes, not a re-saved form.
            if (!deneme.loadFromXml(icerik, &hata))
                hata = QStringLiteral("\"%1\" tasarımı okunamadı: %2").arg(ad, hata);
            else if (dosyayaYaz(dosya, icerik, &hata))
                ++yazilan;
        }
        if (!hata.isEmpty()) reddedilenler.append(hata);
    }
    if (!reddedilenler.isEmpty())
        uyari(QStringLiteral("Bazı paylaşılan tasarımlar yüklenmedi:\n") +
              reddedilenler.join(QLatin1Char('\n')));
    if (yazilan > 0) {
        // The path must be read before the list is rebuilt, as it belongs to the current item.
        const QString onceki = SeciliTasarimDosyasi();
        TasarimListesiniHazirla();
        const QSignalBlocker b(aTasarim);
        // The search goes by file name, so the earlier choice is found even if its path moved from
        // the shipped folder to the user's; if it is gone, the first item is taken.
        const int i = tasarimSirasi(aTasarim, onceki);
        aTasarim->setCurrentIndex(i >= 0 ? i : 0);
    }
    return yazilan;
}

} // namespace FrxPreview
