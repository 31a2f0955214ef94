/*
 * Fills a grid with the accounts that HesapPlaniListesi reads from the database and turns the
 * commands of the bar, the menu and the keyboard into changes to that table. The constructor only
 * connects the parts; Listele loads the rows, and each change is followed by another Listele, so
 * the grid is not patched row by row. The hidden code column is what the other methods share: row
 * colours, editing, deleting and the jump to the subsidiary ledger take the account from it.
 * HesapPlaniListesi decides whether an account may be added or deleted, and the code here chooses
 * the message for its answer.
 */
#include "modules/ledger/screens/Frame_HesapPlaniKavlor.h"

#include "core/db/KitaplikSorgu.h"
#include "core/schema/FirmaTohumlari.h"
#include "modules/common/Ortak.h"
#include "modules/ledger/HesapPlaniListesi.h"
#include "modules/ledger/screens/DefterEkranlari.h"
#include "platform/firebird/Database.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace DefterEkranlari;
using namespace MurvaExpress;

namespace {

// Passed to YetkiYok with the kind of permission, so the add, edit, delete and chart-writing
// commands are checked under one screen name.
constexpr const char* Ekran = "THesapPlaniKavlor";

} // namespace

// Nothing is read from the database here. The grid stays empty until the bar's prepare command or
// another caller runs Listele.
THesapPlaniKavlor::THesapPlaniKavlor(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("HesapPlaniKavlor"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->setObjectName(QStringLiteral("FrameKontrol1"));
    FrameKontrol1->Baslik = QStringLiteral("HESAP PLANI");
    FrameKontrol1->RaporAdi = QStringLiteral("Hesap Planı");
    FrameKontrol1->Komutlar = {fkHazirla, fkSil, fkYazdir, fkBul, fkEkle, fkDuzenle};
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = true;

    auto* ana = new QVBoxLayout(this);
    cxGrid1 = new TcxGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    grListe = cxGrid1->CreateView<TcxGridTableView>(QStringLiteral("grListe"));
    TcxGridTableView* v = grListe;
    using T = THesapPlaniKavlor;
    // Only the last column is visible. ID, code and name are kept beside it in hidden columns
    // because the composed text carries an indent and a separator, and the methods below need the
    // bare code and name.
    static constexpr TUyeSutunu<T> kSutunlar[] = {
        {&T::grListeID,
         {.Alan = "grListeID", .Baslik = u"ID", .Tur = "Integer", .Gorunur = false, .Genislik = 90}},
        {&T::grListeKod, {.Alan = "grListeKod", .Baslik = u"KOD", .Gorunur = false, .Genislik = 120}},
        {&T::grListeAdi, {.Alan = "grListeAdi", .Baslik = u"ADI", .Gorunur = false, .Genislik = 200}},
        {&T::gcKoduAdi,
         {.Alan = "gcKoduAdi",
          .Baslik = u"Hesap Kodu - Hesap Adı",
          .Genislik = 600,
          .Toplam = skCount,
          .ToplamBicimi = "# Adet Hesap Listelendi"}},
    };
    // Sets the four column members through the member pointers in the table, so gcKoduAdi and the
    // others can be used only after this call.
    SutunlariKur(*this, v, kSutunlar, {.Onek = QStringLiteral(""), .EnAzGenislik = 0});
    v->SetEditing(false);
    v->IncSearch = true;
    v->IncSearchItem = gcKoduAdi;
    v->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& H, bool& Bitti) {
        // A negative index belongs to no record, and HesapSatirTuru would have no code to read for
        // it.
        if (H.RecordIndex < 0) return;
        const QColor zemin = H.BrushColor.isValid() ? H.BrushColor : QColor(Qt::white);
        H.BrushColor = OrtaRenk(zemin, QColor(Qt::white));
        const int tur = HesapSatirTuru(H.RecordIndex);
        // The lightened background applies to all records, but only main accounts and accounts
        // with sub-accounts get coloured text. Kind 2 leaves here with its own text colour.
        if (tur == 2 || !H.Canvas) return;
        const QColor yazi = H.TextColor.isValid() ? H.TextColor : QColor(Qt::black);
        // The colour is put into H before KalinYaz receives it, so these two lines must keep their
        // order.
        H.TextColor = OrtaRenk(yazi, tur == 0 ? QColor(255, 0, 0) : QColor(0, 0, 255));
        KalinYaz(H, Bitti, tur == 0 ? 1 : 0);
    };
    // Double click and Enter go through the command bar instead of calling HesapDialogu, so they
    // share the permission check and the refresh in OnKomutDuzenle.
    v->OnDblClick = [this](TcxGridTableView*) { FrameKontrol1->Duzenle(); };
    v->OnKeyDown = [this](TcxGridTableView*, int Key, Qt::KeyboardModifiers, bool& Handled) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Handled = true;
            FrameKontrol1->Duzenle();
        }
    };
    ana->addWidget(cxGrid1, 1);
    FrameKontrol1->YazdirmaAyarlari.cxControl = v->Site();
    FrameKontrol1->AktifKontrol = v->Site();

    HesapPlaniMenusu = new QMenu(this);
    HesapPlaniMenusu->setObjectName(QStringLiteral("HesapPlaniMenusu"));
    SubesizOrnekHesapPlani = HesapPlaniMenusu->addAction(QStringLiteral("Şubesiz Örnek Hesap Planını Ekle"));
    ubelirnekHesapPlannEkle1 = HesapPlaniMenusu->addAction(QStringLiteral("Şubeli Örnek Hesap Planını Ekle"));
    KebirBazndaHesapPlanEkle1 = HesapPlaniMenusu->addAction(QStringLiteral("Kebir Bazında Hesap Planı Ekle"));
    MaliMavirProgramndanHesapPLanEkle1 =
        HesapPlaniMenusu->addAction(QStringLiteral("Mali Müşavir Programından Hesap Planı Ekle"));
    connect(SubesizOrnekHesapPlani, &QAction::triggered, this, [this] { YerlesikHesapPlaniYaz(0); });
    connect(ubelirnekHesapPlannEkle1, &QAction::triggered, this, [this] { YerlesikHesapPlaniYaz(1); });
    connect(KebirBazndaHesapPlanEkle1, &QAction::triggered, this, [this] { YerlesikHesapPlaniYaz(2); });
    connect(MaliMavirProgramndanHesapPLanEkle1, &QAction::triggered, this, [this] {
        // The accountant chart import is the main window's dialog; it asks and replaces by itself.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = w->findChild<QAction*>(QStringLiteral("actYonetim_MusavirdenHesapPlaniGuncelle"))) {
                // The list is read again once trigger returns, whether or not the dialog imported
                // anything. The return stops the search at the first window that has the action,
                // so it is not triggered a second time.
                a->trigger();
                Listele();
                return;
            }
    });
    // The grid's right-click menu is made from the same four actions that Alt+A pops up, so a
    // change to an action shows in both places.
    v->Site()->addActions(HesapPlaniMenusu->actions());
    v->Site()->setContextMenuPolicy(Qt::ActionsContextMenu);

    actAktarimIslemleri = ServisKomutu(this, "actAktarimIslemleri", QStringLiteral("Aktarım İşlemleri"),
                                       QString(), QStringLiteral("Alt+A"), QStringLiteral("Diğer"),
                                       [this] {
                                           // The popup does not wait for a choice; the chosen
                                           // action does its work through its own connection.
                                           // Hence the false result and the empty second callable:
                                           // nothing is left to run after the menu opens.
                                           HesapPlaniMenusu->popup(QCursor::pos());
                                           return false;
                                       },
                                       {});
    actMuavinDefter = ServisKomutu(this, "actMuavinDefter", QStringLiteral("Muavin Defter"), QString(),
                                   QStringLiteral("Alt+M"), QStringLiteral("Diğer"), {}, [this] {
                                       const int k = grListe->FocusedRecordIndex();
                                       if (k < 0) return;
                                       // 0 is the record type for all records and true asks for
                                       // all dates, so the two dates are left empty.
                                       MuavinDefteriAc(GridHucreMetni(grListeKod, k), 0, true, {}, {});
                                   });

    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Listele(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) {
        if (YetkiYok(YetkiKontrol::ytKayit, Ekran)) return;
        QString kod;
        // HesapDialogu hands back the code in its stored form, and the refilled list looks for
        // that one. After a cancel neither the list nor the focus changes.
        if (HesapDialogu(kod, true)) Listele(kod);
    };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) {
        const int k = grListe->FocusedRecordIndex();
        // Without a focused record there is no account to edit, and the command ends before
        // permission is asked.
        if (k < 0 || YetkiYok(YetkiKontrol::ytKayit, Ekran)) return;
        QString kod = GridHucreMetni(grListeKod, k);
        if (HesapDialogu(kod, false)) Listele(kod);
    };
    FrameKontrol1->OnKomutSil = [this](QObject*) { HesapSil(); };
    FrameKontrol1->OnKomutBul = [this](QObject*) { grListe->ShowFindPanel(); };
    FrameKontrol1->OnRaporYazdir = [](QObject*, TFrameRaporYazdirmaTuru) {};
}

QString THesapPlaniKavlor::KoduAdiMetni(const QString& Kod, const QString& Adi) {
    return HesapPlaniListesi::HesapAdiMetni(Kod, Adi, true);
}

// Compares a record with the one directly after it, so the records must be in code order. For
// "100", "100 01", "100 01 001", "100 02" the kinds are 0, 1, 2, 2: "100 01" is followed by its
// own sub-account, while the last record has no follower. The test for three characters comes
// first, so a main account is 0 even when sub-accounts follow it.
int THesapPlaniKavlor::HesapSatirTuru(int Kayit) const {
    const QString c = GridHucreMetni(grListeKod, Kayit).trimmed();
    const QString n =
        Kayit + 1 < grListe->RecordCount() ? GridHucreMetni(grListeKod, Kayit + 1).trimmed() : QString();
    if (c.size() == 3) return 0;
    // The blank makes the match end at a level. With "100 1" the prefix is "100 1 ", which "100 1
    // 05" matches and "100 12" does not.
    const QString onek = c + u' ';
    return n.size() > onek.size() && n.startsWith(onek) ? 1 : 2;
}

void THesapPlaniKavlor::Listele(const QString& Kod) {
    fb::Database* db = Veritabani();
    // Without a database the rows already shown stay, because the grid is cleared only further
    // down.
    if (!db) return;
    TKumSaati k(QStringLiteral("Hesap Planı Hazırlanıyor..."));
    TcxGridTableView* v = grListe;
    // Keeps the view from updating for every appended row; it needs the matching EndUpdate before
    // the search below moves the focus.
    v->BeginUpdate();
    v->SetRecordCount(0);
    for (const HesapPlaniListesi::THesapSatiri& h : HesapPlaniListesi::TumHesaplar(*db)) {
        const int r = v->AppendRecord();
        GridHucreYaz(grListeID, r, Variant(h.ID));
        GridHucreYaz(grListeKod, r, Variant(h.Kod));
        GridHucreYaz(grListeAdi, r, Variant(h.Adi));
        GridHucreYaz(gcKoduAdi, r, Variant(KoduAdiMetni(h.Kod, h.Adi)));
    }
    v->EndUpdate();
    // HesapSil passes an empty code after deleting the first record, and then no search is made.
    if (!Kod.isEmpty()) {
        TGridAramaSonucu s;
        GriddeAra(v, {grListeKod}, s, true, gaEsittir, false, 0, Kod.toLower());
    }
}

// The obstacles are checked before the question, so the user is not asked about an account that
// cannot go, and again by the delete itself, since the answer may take a while. Both checks use
// the same two messages. False covers no focus, no permission, no database, a refusal and a "no".
bool THesapPlaniKavlor::HesapSil() {
    const int k = grListe->FocusedRecordIndex();
    if (k < 0) return false;
    if (YetkiYok(YetkiKontrol::ytSil, Ekran)) return false;
    fb::Database* db = Veritabani();
    if (!db) return false;
    const QString kod = GridHucreMetni(grListeKod, k);
    const QString fisteKullanildi =
        kod + QStringLiteral(" hesap kodu muhasebe fişlerinde kullanıldığı için silinemez.");
    const QString altHesabiVar = kod + QStringLiteral(" hesap kodunun alt hesabı olduğu için silinemez.");
    // ssSilindi doubles as "no obstacle" here; nothing has been deleted at this point.
    if (const HesapPlaniListesi::TSilmeSonucu engel = HesapPlaniListesi::SilmeEngeli(*db, kod);
        engel != HesapPlaniListesi::ssSilindi) {
        Bildir(engel == HesapPlaniListesi::ssFisSatiriVar ? fisteKullanildi : altHesabiVar,
               QStringLiteral("DİKKAT !"));
        return false;
    }
    if (!Sor(kod + QStringLiteral(" hesap kodunu silmek istediğinize emin misiniz ?"),
             QStringLiteral("HESAP SİL"), Kitaplik::mrSoru, Kitaplik::dgHayir))
        return false;
    // Read before the delete because Listele empties the grid. Deleting record 3 gives the code of
    // record 2 as the new focus; record 0 has none above it and gives an empty text.
    const QString onceki = k > 0 ? GridHucreMetni(grListeKod, k - 1) : QString();
    // The engine checks again in its own statements: a voucher line written meanwhile still wins.
    switch (HesapPlaniListesi::HesapSil(*db, kod)) {
    case HesapPlaniListesi::ssFisSatiriVar:
        Bildir(fisteKullanildi, QStringLiteral("DİKKAT !"));
        return false;
    case HesapPlaniListesi::ssAltHesapVar:
        Bildir(altHesabiVar, QStringLiteral("DİKKAT !"));
        return false;
    case HesapPlaniListesi::ssSilindi:
        break;
    }
    Listele(onceki);
    // The account pickers work from a shared list that is filled separately from this grid, so the
    // deleted account has to be dropped there too.
    if (OrtakIslemler::Ortak) OrtakIslemler::Ortak->Secimler.memHesapPlaniniTekrarDoldur();
    return true;
}

// Empties the whole chart after two separate confirmations. False means that nothing was deleted,
// and YerlesikHesapPlaniYaz then writes nothing either.
bool THesapPlaniKavlor::HesapPlaniniSil() {
    if (!Sor(QStringLiteral("Mevcut Hesap Planı Tamamen Silinecektir. Onaylıyormusunuz"),
             QStringLiteral("ONAY"), Kitaplik::mrTehlike, Kitaplik::dgHayir))
        return false;
    if (!Sor(QStringLiteral("Hesap Planınız Sildiğinizde Hiçbir Şekilde Geri Alamazsınız. Yinede devam etmek "
                            "istiyormusunuz."),
             QStringLiteral("HESAP PLANI TAMAMEN SİLİNİYOR"), Kitaplik::mrTehlike, Kitaplik::dgHayir))
        return false;
    fb::Database* db = Veritabani();
    if (!db) return false;
    HesapPlaniListesi::HesapPlaniniSil(*db);
    return true;
}

// Tur is the menu's choice: 0 without branches, 1 with branches, and any other value the
// main-account chart, for which the menu passes 2.
void THesapPlaniKavlor::YerlesikHesapPlaniYaz(int Tur) {
    if (YetkiYok(YetkiKontrol::ytKayit, Ekran)) return;
    fb::Database* db = Veritabani();
    if (!db) return;
    // "No" here does not cancel: the existing chart stays and the built-in one is written in
    // addition to it. "Yes" leads to the two questions of HesapPlaniniSil, and a "no" to either of
    // them ends the method before anything is written.
    if (Sor(QStringLiteral("Mevcut hesap planı tamamen silinerek Yeni Hesap Planı Oluşturulsunmu.?"),
            QStringLiteral("ONAY"), Kitaplik::mrDikkat1, Kitaplik::dgEvet) &&
        !HesapPlaniniSil())
        return;
    {
        // The block ends the hourglass before Listele starts its own with another text.
        TKumSaati k;
        if (Tur == 0)
            FirmaTohumlari::HesapPlaniOlusturSubesiz(*db);
        else if (Tur == 1)
            FirmaTohumlari::HesapPlaniOlusturSubeli(*db);
        else
            FirmaTohumlari::HesapPlaniOlusturKebir(*db);
    }
    Listele();
}

// Kod is both input and result: it fills the code box and is overwritten only when the account has
// been stored. For an edit it must be the code of the focused record, because the name is taken
// from that record and not looked up by code.
bool THesapPlaniKavlor::HesapDialogu(QString& Kod, bool Yeni) {
    fb::Database* db = Veritabani();
    if (!db) return false;
    QDialog d(this);
    d.setObjectName(QStringLiteral("HesapDialogu"));
    d.setWindowTitle(Yeni ? QStringLiteral("HESAP EKLE") : QStringLiteral("HESAP DÜZENLE"));
    // The account's code (fixed once stored) and name, over the dialog's buttons.
    using T = THesapPlaniKavlor;
    // The editors are fetched below by position, 0 for the code, 1 for the name and 2 for the
    // buttons, so reordering the rows means changing those indexes.
    static constexpr TFiltreSatiri<T> kAlanlar[] = {
        {.Grup = u"Hesap", .Baslik = u"Hesap Kodu :", .Ad = "aKod", .Uzunluk = 20, .Degisince = fdYok},
        {.Grup = u"Hesap", .Baslik = u"Hesap Adı :", .Ad = "aAdi", .Uzunluk = 73, .Degisince = fdYok},
        DugmeKutusuSatiri<T>(u"Hesap"),
    };
    auto* f = new QFormLayout(&d);
    TFiltreBandi bant(&d, f);
    bant.GrupFormu(QStringLiteral("Hesap"), f);
    bant.Kur(std::span<const TFiltreSatiri<T>>(kAlanlar));
    auto* kod = bant.Editor<QLineEdit>(kAlanlar[0]);
    kod->setText(Kod);
    // The code identifies the account when it is renamed, so it can be typed only for a new one.
    kod->setEnabled(Yeni);
    auto* adi = bant.Editor<QLineEdit>(kAlanlar[1]);
    if (!Yeni) {
        const int k = grListe->FocusedRecordIndex();
        if (k >= 0) adi->setText(GridHucreMetni(grListeAdi, k));
    }
    auto* b = bant.Editor<QDialogButtonBox>(kAlanlar[2]);
    connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // Each refusal returns without closing the dialog, so the typed values stay for correction.
    // Capturing by reference works because exec below returns before the captured locals go out of
    // scope.
    connect(b, &QDialogButtonBox::accepted, &d, [&] {
        // Upper-cased and trimmed once, then used for the check, the write and the result: " 120
        // a01 " becomes "120 A01". The name is passed on as typed.
        const QString k = kod->text().toUpper().trimmed();
        switch (HesapPlaniListesi::HesapDenetle(*db, QStringLiteral("HESAPPLANI"), Yeni, k, adi->text())) {
        case HesapPlaniListesi::hhYok:
            break;
        case HesapPlaniListesi::hhKodBos:
            Bildir(QStringLiteral("Lütfen hesap kodu yazınız."), QStringLiteral("DİKKAT !"));
            return;
        case HesapPlaniListesi::hhAdBos:
            Bildir(QStringLiteral("Lütfen hesap adı yazınız."), QStringLiteral("DİKKAT !"));
            return;
        case HesapPlaniListesi::hhKodVar:
            Bildir(HesapPlaniListesi::KodTanimliMetni(), QStringLiteral("DİKKAT !"));
            return;
        case HesapPlaniListesi::hhUstHesapYok:
            Bildir(HesapPlaniListesi::UstHesapTanimsizMetni(), QStringLiteral("DİKKAT !"));
            return;
        }
        // The write can still fail after the check has passed, for example when the code was taken
        // or the account removed in between, so its result gets a message of its own.
        const bool oldu = Yeni ? HesapPlaniListesi::HesapEkle(*db, k, adi->text())
                               : HesapPlaniListesi::HesapAdiniDegistir(*db, k, adi->text());
        if (!oldu) {
            Bildir(Yeni ? HesapPlaniListesi::KodTanimliMetni() : HesapPlaniListesi::HesapMevcutMetni(k),
                   QStringLiteral("DİKKAT !"));
            return;
        }
        // Set before accept, so the caller finds the stored code when exec returns.
        Kod = k;
        d.accept();
    });
    return d.exec() == QDialog::Accepted;
}
