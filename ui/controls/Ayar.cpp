#include "ui/controls/Ayar.h"

#include "platform/types/FormatSettings.h"
#include "ui/controls/KitTipleri.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <cmath>

namespace {

// A theme file read as the platform's INI reader reads one: sections in brackets, "key=value"
// lines, names compared without case, the first occurrence of a key wins, blanks around values
// and one pair of enclosing quotes dropped. Backslashes are plain characters (paths stay as written).
class IniOkuyucu {
public:
    bool Ac(const QString& dosya) {
        QFile f(dosya);
        if (!f.open(QIODevice::ReadOnly)) return false;
        QByteArray bytes = f.readAll();
        QString text;
        auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes);
        if (utf8.hasError()) text = Cp1254Metin(bytes);
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        QString bolum;
        for (QString satir : text.split(u'\n')) {
            satir = satir.trimmed();
            if (satir.isEmpty() || satir.startsWith(u';')) continue;
            if (satir.startsWith(u'[')) {
                const qsizetype son = satir.indexOf(u']');
                if (son > 0) bolum = satir.mid(1, son - 1).trimmed().toLower();
                continue;
            }
            const qsizetype esit = satir.indexOf(u'=');
            if (esit <= 0) continue; // not a key line: ignored, as the platform reader does
            const QString anahtar = bolum + u'\n' + satir.left(esit).trimmed().toLower();
            QString deger = satir.mid(esit + 1).trimmed();
            if (deger.size() >= 2 && (deger.front() == u'"' || deger.front() == u'\'') &&
                deger.back() == deger.front())
                deger = deger.mid(1, deger.size() - 2);
            if (!fDegerler.contains(anahtar)) fDegerler.insert(anahtar, deger);
        }
        return true;
    }

    QString Metin(const QString& bolum, const QString& anahtar, const QString& varsayilan) const {
        return fDegerler.value(bolum.toLower() + u'\n' + anahtar.toLower(), varsayilan);
    }

    // Decimal or $hex; a hexadecimal value may use all 32 bits (colours).
    TColor Tamsayi(const QString& bolum, const QString& anahtar, TColor varsayilan) const {
        const auto it = fDegerler.constFind(bolum.toLower() + u'\n' + anahtar.toLower());
        if (it == fDegerler.constEnd()) return varsayilan;
        int64_t v = 0;
        if (!SysUtils::TryStrToInt64(*it, v)) return varsayilan;
        const bool onaltilik = it->contains(u'$') || it->contains(u'x') || it->contains(u'X');
        if (v < INT32_MIN || v > (onaltilik ? int64_t(UINT32_MAX) : int64_t(INT32_MAX))) return varsayilan;
        return TColor(uint32_t(int64_t(v)));
    }

private:
    QHash<QString, QString> fDegerler;
};

bool ilkHarfEvet(const QString& s) {
    return !s.isEmpty() && s.front().unicode() < 0x80 && s.front().toUpper() == u'E';
}

TDolguTipi dolguKelimesi(const QString& s) {
    if (s == u"Üste") return dgUste;
    if (s == u"Alta") return dgAlta;
    if (s == u"Sola") return dgSola;
    if (s == u"Sağa") return dgSaga;
    if (s == u"Dikey Ortaya") return dgDikeyOrtaya;
    if (s == u"Dikey Dışa") return dgDikeyDisari;
    if (s == u"Yatay Ortaya") return dgYatayOrtaya;
    if (s == u"Yatay Dışa") return dgYatayDisari;
    return dgYok;
}

TMetinTipi metinStiliKelimesi(const QString& s) {
    if (s == u"Kabartma") return mtKabartma;
    if (s == u"Girinti") return mtGirinti;
    if (s == u"Gölgeli") return mtGolgeli;
    if (s == u"3D") return mt3D;
    return mtNormal;
}

// Rounds to the nearest integer, halves to the even neighbour.
int yuvarlaCifte(double v) {
    return int(std::nearbyint(v));
}

// "name, charset, size, colour, style"; fewer than five items leave the font as it is.
void fontMetni(const QString& s, TYaziTipi& font) {
    const QStringList parcalar = s.split(u',');
    if (parcalar.size() < 5) return;
    font.Name = parcalar[0];
    font.Charset = yuvarlaCifte(AyarSayiOku(parcalar[1]));
    font.Size = yuvarlaCifte(AyarSayiOku(parcalar[2]));
    font.Color = TColor(uint32_t(int32_t(std::llround(std::nearbyint(AyarSayiOku(parcalar[3]))))));
    font.Style = yuvarlaCifte(AyarSayiOku(parcalar[4]));
}

} // namespace

double AyarSayiOku(const QString& Metin) {
    const QString s = Metin.isEmpty() ? QStringLiteral("0") : Metin;
    const QChar ayirici = FormatSettings().DecimalSeparator;
    bool eksi = s.contains(u'-') || (s.startsWith(u'(') && s.endsWith(u')'));
    QString sonuc;
    for (QChar c : s) {
        if (c >= u'0' && c <= u'9')
            sonuc.append(c);
        else if (QStringView(u",./:;\\").contains(c))
            sonuc.append(ayirici);
    }
    sonuc = sonuc.trimmed();
    if (sonuc.isEmpty() || sonuc == u",") sonuc = QStringLiteral("0");
    if (eksi) sonuc.prepend(u'-');
    double v = 0;
    if (!SysUtils::TryStrToFloat(sonuc, v)) return 0;
    return v;
}

TAyar::TAyar(QObject* owner) : QObject(owner) {}

void TAyar::Assign(const QObject* Source) {
    const auto* a = qobject_cast<const TAyar*>(Source);
    if (!a || a == this) return;
    const QString pen = Pen_zeminResmi;
    CalisilanAy = a->CalisilanAy;
    CalisilanYil = a->CalisilanYil;
    OtomatikYil = a->OtomatikYil;
    Nesne_ZeminRengi = a->Nesne_ZeminRengi;
    Nesne_AktifZeminRengi = a->Nesne_AktifZeminRengi;
    Nesne_Font = a->Nesne_Font;
    Nesne_AktifFont = a->Nesne_AktifFont;
    Nesne_OzelMetin = a->Nesne_OzelMetin;
    Nesne_GecisTusu = a->Nesne_GecisTusu;
    Liste_BaslikFontu = a->Liste_BaslikFontu;
    Liste_BaslikRengi = a->Liste_BaslikRengi;
    Ses = a->Ses;
    Muhasebe_FisteTekSutunAciklama = a->Muhasebe_FisteTekSutunAciklama;
    Form_Cerceve = a->Form_Cerceve;
    Form_BaslikCerceve = a->Form_BaslikCerceve;
    Form_Dolgu = a->Form_Dolgu;
    Form_ZeminResmi = a->Form_ZeminResmi;
    Form_ZeminRengi = a->Form_ZeminRengi;
    Form_CizgiliBaslik = a->Form_CizgiliBaslik;
    Form_ZeminResmiKullan = a->Form_ZeminResmiKullan;
    Form_MetinTipi = a->Form_MetinTipi;
    Form_AktifRenk1 = a->Form_AktifRenk1;
    Form_AktifRenk2 = a->Form_AktifRenk2;
    Form_InAktifRenk1 = a->Form_InAktifRenk1;
    Form_InAktifRenk2 = a->Form_InAktifRenk2;
    Form_MetinAktif = a->Form_MetinAktif;
    Form_MetinInAktif = a->Form_MetinInAktif;
    Form_YaziTipi = a->Form_YaziTipi;
    Form_AlanBaslikStili = a->Form_AlanBaslikStili;
    Form_BaslikBoyu = a->Form_BaslikBoyu;
    Form_DugmeRengi = a->Form_DugmeRengi;
    Form_DugmeRengiAktif = a->Form_DugmeRengiAktif;
    Form_DugmeYaziTipiRengi = a->Form_DugmeYaziTipiRengi;
    Form_DugmeTipi = a->Form_DugmeTipi;
    BaslikPanel_Cerceve = a->BaslikPanel_Cerceve;
    BaslikPanel_Cerceve3D = a->BaslikPanel_Cerceve3D;
    BaslikPanel_Dolgu1 = a->BaslikPanel_Dolgu1;
    BaslikPanel_Dolgu2 = a->BaslikPanel_Dolgu2;
    BaslikPanel_DolguTipi = a->BaslikPanel_DolguTipi;
    BaslikPanel_YaziTipi = a->BaslikPanel_YaziTipi;
    BaslikPanel_MetinStili = a->BaslikPanel_MetinStili;
    Menu_Cerceve = a->Menu_Cerceve;
    Menu_BaslikCerceve = a->Menu_BaslikCerceve;
    Menu_BaslikDolguTipi = a->Menu_BaslikDolguTipi;
    Menu_ZeminResmi = a->Menu_ZeminResmi;
    Menu_ZeminRengi = a->Menu_ZeminRengi;
    Menu_BaslikYaziTipiStili = a->Menu_BaslikYaziTipiStili;
    Menu_BaslikRenk1 = a->Menu_BaslikRenk1;
    Menu_BaslikRenk2 = a->Menu_BaslikRenk2;
    Menu_BaslikYaziTipi = a->Menu_BaslikYaziTipi;
    Menu_BaslikDugmeRengi = a->Menu_BaslikDugmeRengi;
    Menu_BaslikDugmeRengiAktif = a->Menu_BaslikDugmeRengiAktif;
    Menu_BaslikDugmeYaziTipiRengi = a->Menu_BaslikDugmeYaziTipiRengi;
    Menu_PanelZeminRengi = a->Menu_PanelZeminRengi;
    Menu_PanelBaslikRengi = a->Menu_PanelBaslikRengi;
    Menu_PanelYaziTipiRengi = a->Menu_PanelYaziTipiRengi;
    Menu_PanelKalinYaziTipi = a->Menu_PanelKalinYaziTipi;
    Menu_Dugmeler_1_Renk = a->Menu_Dugmeler_1_Renk;
    Menu_Dugmeler_1_Cerceve = a->Menu_Dugmeler_1_Cerceve;
    Menu_Dugmeler_2_Renk = a->Menu_Dugmeler_2_Renk;
    Menu_Dugmeler_2_Cerceve = a->Menu_Dugmeler_2_Cerceve;
    Menu_Dugmeler_2_YaziTipi = a->Menu_Dugmeler_2_YaziTipi;
    OzelRenk_OnemliMetin_1 = a->OzelRenk_OnemliMetin_1;
    OzelRenk_OnemliMetin_2 = a->OzelRenk_OnemliMetin_2;
    OzelRenk_TahsilFisi = a->OzelRenk_TahsilFisi;
    OzelRenk_TediyeFisi = a->OzelRenk_TediyeFisi;
    OzelRenk_AcilisFisi = a->OzelRenk_AcilisFisi;
    OzelRenk_KapanisFisi = a->OzelRenk_KapanisFisi;
    OzelRenk_Entegre = a->OzelRenk_Entegre;
    OzelRenk_SecilebilirHesap = a->OzelRenk_SecilebilirHesap;
    BolumDugmeleri_Renk = a->BolumDugmeleri_Renk;
    BolumDugmeleri_YaziTipi = a->BolumDugmeleri_YaziTipi;
    TemaAdi = a->TemaAdi;
    fTuslar = a->fTuslar;
    Pen_zeminResmi = pen;
}

bool TAyar::DosyadanAl(const QString& Dosya) {
    IniOkuyucu ini;
    if (!ini.Ac(Dosya)) return false;
    const auto metin = [&](const char* b, const char* k, const char* v = "") {
        return ini.Metin(QString::fromUtf8(b), QString::fromUtf8(k), QString::fromUtf8(v));
    };
    const auto sayi = [&](const char* b, const char* k, TColor v) {
        return ini.Tamsayi(QString::fromUtf8(b), QString::fromUtf8(k), v);
    };
    const auto font = [&](const char* b, const char* k, TYaziTipi& f) { fontMetni(metin(b, k), f); };

    Ses = ilkHarfEvet(metin("Genel", "Ses", "Evet"));
    Muhasebe_FisteTekSutunAciklama = ilkHarfEvet(metin("Muhasebe", "FisteTekSutunAciklama", "Hayır"));
    Pen_zeminResmi = metin("Pencere", "Zemin Resmi");
    Form_ZeminRengi = sayi("Pencere", "Zemin Rengi", clSilver);
    Form_Cerceve = int(sayi("Pencere", "Çerçeve Kalınlığı", 4));
    Form_Dolgu = dolguKelimesi(metin("Pencere Başlığı", "Dolgu Tipi"));
    Form_AktifRenk1 = sayi("Pencere Başlığı", "Aktif Zemin Rengi (1)", clSilver);
    Form_AktifRenk2 = sayi("Pencere Başlığı", "Aktif Zemin Rengi (2)", clGray);
    Form_InAktifRenk1 = sayi("Pencere Başlığı", "Inaktif Zemin Rengi (1)", clGray);
    Form_InAktifRenk2 = sayi("Pencere Başlığı", "Inaktif Zemin Rengi (2)", 0);
    Form_BaslikCerceve = int(sayi("Pencere Başlığı", "Çerçeve Kalınlığı", 1));
    Form_BaslikBoyu = int(sayi("Pencere Başlığı", "Yükseklik", 25));
    font("Pencere Başlığı", "Yazı Tipi", Form_YaziTipi);
    Form_MetinInAktif = Form_YaziTipi.Color;
    Form_MetinAktif = sayi("Pencere Başlığı", "Aktif Yazı Tipi Rengi", clWhite);
    Form_MetinTipi = metinStiliKelimesi(metin("Pencere Başlığı", "Yazı Tipi Stili"));
    Nesne_ZeminRengi = sayi("Kontroller", "Zemin Rengi", clWhite);
    Nesne_AktifZeminRengi = sayi("Kontroller", "Aktif Zemin Rengi", clYellow);
    font("Kontroller", "Yazı Tipi", Nesne_Font);
    font("Kontroller", "Aktif Yazı Tipi", Nesne_AktifFont);
    font("Kontroller", "Alan Başlığı Yazı Tipi", Form_AlanBaslikStili);
    font("Kontroller", "Önemli Alan Başlığı Rengi", Nesne_OzelMetin);
    Liste_BaslikRengi = sayi("Kontroller", "Liste Başlığı Rengi", clGray);
    font("Kontroller", "Liste Başlığı Yazı Tipi", Liste_BaslikFontu);
    BaslikPanel_Cerceve = int(sayi("Başlık Panelleri", "Çerçeve Kalınlığı", 1));
    BaslikPanel_DolguTipi = dolguKelimesi(metin("Başlık Panelleri", "Dolgu Tipi"));
    {
        const QString s = metin("Başlık Panelleri", "Çerçeve Tipi");
        BaslikPanel_Cerceve3D = s == u"Kabartma" ? c3Kabarik : s == u"Girinti" ? c3Girinti : c3Yok;
    }
    BaslikPanel_Dolgu1 = sayi("Başlık Panelleri", "Dolgu Rengi (1)", clWhite);
    BaslikPanel_Dolgu2 = sayi("Başlık Panelleri", "Dolgu Rengi (2)", clWhite);
    font("Başlık Panelleri", "Yazı Tipi", BaslikPanel_YaziTipi);
    {
        const QString s = metin("Başlık Panelleri", "Yazı Tipi Stili");
        BaslikPanel_MetinStili = s == u"Kabartma" ? msKabarik : s == u"Girinti" ? msGirinti : msNormal;
    }
    BolumDugmeleri_Renk = sayi("Bölüm Düğmeleri", "Renk", clSilver);
    font("Bölüm Düğmeleri", "Yazı Tipi", BolumDugmeleri_YaziTipi);
    Form_DugmeRengi = sayi("Pencere Başlığı", "Düğme Rengi", clSilver);
    Form_DugmeYaziTipiRengi = sayi("Pencere Başlığı", "Düğme Yazı Tipi Rengi", 0);
    Form_DugmeRengiAktif = sayi("Pencere Başlığı", "Düğme Rengi (Aktif)", clRed);
    {
        const QString s = metin("Pencere Başlığı", "Düğme Tipi");
        Form_DugmeTipi = s == u"Eliptik"    ? dtEliptik
                         : s == u"Yuvarlak" ? dtYuvarlak
                         : s == u"Çember"   ? dtCember
                                            : dtKare;
    }
    Form_CizgiliBaslik = metin("Pencere Başlığı", "Çizgili Başlık") == u"Evet";
    Menu_Cerceve = int(sayi("Kumanda Merkezi", "Çerçeve Kalınlığı", 1));
    Menu_BaslikCerceve = int(sayi("Kumanda Merkezi", "Başlık Çerçeve Kalınlığı", 1));
    Menu_BaslikDolguTipi = dolguKelimesi(metin("Kumanda Merkezi", "Dolgu Tipi"));
    Menu_ZeminResmi = metin("Kumanda Merkezi", "Zemin Resmi");
    Menu_ZeminRengi = sayi("Kumanda Merkezi", "Zemin Rengi", clSilver);
    Menu_BaslikYaziTipiStili = metinStiliKelimesi(metin("Kumanda Merkezi", "Başlık Yazı Tipi Stili"));
    Menu_BaslikRenk1 = sayi("Kumanda Merkezi", "Başlık Renk (1)", clGray);
    Menu_BaslikRenk2 = sayi("Kumanda Merkezi", "Başlık Renk (2)", clSilver);
    font("Kumanda Merkezi", "Başlık Yazı Tipi", Menu_BaslikYaziTipi);
    Menu_BaslikDugmeRengi = sayi("Kumanda Merkezi", "Başlık Düğme Rengi", clSilver);
    Menu_BaslikDugmeRengiAktif = sayi("Kumanda Merkezi", "Başlık Düğme Rengi (Aktif)", clSilver);
    Menu_BaslikDugmeYaziTipiRengi = sayi("Kumanda Merkezi", "Başlık Düğme Yazı Tipi Rengi", 0);
    Menu_PanelZeminRengi = sayi("Kumanda Merkezi", "Panel Zemin Rengi", 0);
    Menu_PanelBaslikRengi = sayi("Kumanda Merkezi", "Panel Başlık Rengi", clSilver);
    Menu_PanelYaziTipiRengi = sayi("Kumanda Merkezi", "Panel Yazı Tipi Rengi", clWhite);
    {
        QString s = metin("Kumanda Merkezi", "Panel Kalın Yazı Tipi", "Hayır");
        for (QChar& c : s)
            if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
        Menu_PanelKalinYaziTipi = s == u"EVET";
    }
    Menu_Dugmeler_1_Renk = sayi("Kumanda Merkezi", "Düğmeler (1) Renk", clGray);
    Menu_Dugmeler_1_Cerceve = int(sayi("Kumanda Merkezi", "Düğmeler (1) Çerçeve", 1));
    Menu_Dugmeler_2_Renk = sayi("Kumanda Merkezi", "Düğmeler (2) Renk", clGray);
    Menu_Dugmeler_2_Cerceve = int(sayi("Kumanda Merkezi", "Düğmeler (2) Çerçeve", 1));
    font("Kumanda Merkezi", "Düğmeler (2) Yazı Tipi", Menu_Dugmeler_2_YaziTipi);
    TemaAdi = metin("TEMA", "Tema Adı");
    OzelRenk_OnemliMetin_1 = sayi("Özel Renk Tanımları", "Önemli Metin Rengi (1)", clRed);
    OzelRenk_OnemliMetin_2 = sayi("Özel Renk Tanımları", "Önemli Metin Rengi (2)", clBlue);
    OzelRenk_TahsilFisi = sayi("Özel Renk Tanımları", "Muhasebe - Tasil Fişi", clBlue);
    OzelRenk_TediyeFisi = sayi("Özel Renk Tanımları", "Muhasebe - Tediye Fişi", clPurple);
    OzelRenk_AcilisFisi = sayi("Özel Renk Tanımları", "Muhasebe - Açılış Fişi", clGreen);
    OzelRenk_KapanisFisi = sayi("Özel Renk Tanımları", "Muhasebe - Kapanış Fişi", clOlive);
    OzelRenk_Entegre = sayi("Özel Renk Tanımları", "Entegre Rengi", clTeal);
    OzelRenk_SecilebilirHesap = sayi("Özel Renk Tanımları", "Hesap Planı - Kullanılabilir", clRed);

    struct Giris {
        const char* bolum;
        const char* anahtar;
        const char* varsayilan;
        TTus tus;
    };
    static const Giris kGirisler[] = {
        {"Genel", "Sonraki Alana Geçiş", "Yok", tuSonrakiAlan},
        {"Menü", "Menü Aktivite", "Yok", tuMenu},
        {"Menü", "Yeni", "Yok", tuYeni},
        {"Menü", "Kayıt", "Yok", tuKayit},
        {"Menü", "Faklı Kayıt", "Yok", tuFarkliKayit},
        {"Menü", "Sil", "Yok", tuSil},
        {"Menü", "Tümünü Sil", "Yok", tuTumunuSil},
        {"Menü", "Detay", "Yok", tuDetay},
        {"Menü", "Yazdır", "Yok", tuYazdir},
        {"Menü", "Gönder", "Yok", tuGonder},
        {"Menü", "Bul", "Yok", tuBul},
        {"Menü", "Sonrakini Bul", "Yok", tuSonrakiniBul},
        {"Menü", "Yardım", "Yok", tuYardim},
        {"Menü", "Entegre", "Yok", tuEntegre},
        {"Menü", "Entegre Ayarları", "Yok", tuEntegreAyarlari},
        {"Menü", "Oranlar", "Yok", tuOranlar},
        {"Menü", "Hesap Makinesi", "Yok", tuHesapMakinesi},
        {"Menü", "Çalışılan Ay", "Yok", tuCalisilanAy},
        {"Menü", "Firma Listesi", "Yok", tuFirmaListesi},
        {"Menü", "Makro Tuş Tanımları", "Yok", tuMakro},
        {"Menü", "Ayarlar", "Yok", tuAyarlar},
        {"Menü", "Ekle", "Alt+Ins", tuEkle},
        {"Menü", "Düzenle", "Alt+Enter", tuDuzenle},
        {"Menü", "Çıkart", "Alt+Del", tuCikar},
        {"Personel", "Personel Listesi", "Yok", tuPersonelListesi},
        {"Yazar Kasa", "Yazar Kasa Listesi", "Yok", tuYazarKasaListesi},
        {"Muhasebe Fiş", "Üst Satırı Kopyala", "Yok", tuMuhUstSatir},
        {"Muhasebe Fiş", "KDV Ayır Brüt", "Yok", tuMuhKDVBrut},
        {"Muhasebe Fiş", "KDV Ayır Net", "Yok", tuMuhKDVNet},
        {"Muhasebe Fiş", "Eksik Tutar Hesapla", "Yok", tuMuhEksikTutar},
    };
    fTuslar.Count = 0;
    for (const Giris& g : kGirisler)
        TusEkle(g.tus, metin(g.bolum, g.anahtar, g.varsayilan));
    TusEkle(tuKapat, QStringLiteral("Esc"));
    Nesne_GecisTusu = QChar(13);
    TusEkle(tuOncekiFirma, metin("Genel", "Önceki Firmaya Geçiş", "Yok"));
    TusEkle(tuSonrakiFirma, metin("Genel", "Sonraki Firmaya Geçiş", "Yok"));
    return true;
}

bool TAyar::TusEkle(TTus Tus, const QString& TusStr) {
    if (fTuslar.Count >= TTusTanimi::Kapasite) return false;
    fTuslar.Tus[fTuslar.Count] = Tus;
    fTuslar.TusStr[fTuslar.Count] = TusStr;
    ++fTuslar.Count;
    return true;
}

QString TAyar::TusStr(uint16_t Key, TShiftState Shift) {
    QString s;
    if (Shift & ssShift) s = QStringLiteral("Shift");
    if (Shift & ssCtrl) s += s.isEmpty() ? QStringLiteral("Ctrl") : QStringLiteral("+Ctrl");
    if (Shift & ssAlt) s += s.isEmpty() ? QStringLiteral("Alt") : QStringLiteral("+Alt");
    QString ad;
    switch (Key) {
    case 8:
        ad = QStringLiteral("Geri");
        break;
    case 9:
        ad = QStringLiteral("Tab");
        break;
    case 13:
        ad = QStringLiteral("Enter");
        break;
    case 16:
    case 17:
        break;
    case 19:
        ad = (Shift & ssCtrl) ? QStringLiteral("Num") : QStringLiteral("Pause");
        break;
    case 20:
        ad = QStringLiteral("Caps");
        break;
    case 27:
        ad = QStringLiteral("Esc");
        break;
    case 32:
        ad = QStringLiteral("Boşluk");
        break;
    case 33:
        ad = QStringLiteral("PgUp");
        break;
    case 34:
        ad = QStringLiteral("PgDn");
        break;
    case 35:
        ad = QStringLiteral("End");
        break;
    case 36:
        ad = QStringLiteral("Home");
        break;
    case 37:
        ad = QStringLiteral("Sol");
        break;
    case 38:
        ad = QStringLiteral("Yukarı");
        break;
    case 39:
        ad = QStringLiteral("Sağ");
        break;
    case 40:
        ad = QStringLiteral("Aşağı");
        break;
    case 42:
        ad = QStringLiteral("Print");
        break;
    case 45:
        ad = QStringLiteral("Ins");
        break;
    case 46:
        ad = QStringLiteral("Del");
        break;
    case 106:
        ad = QStringLiteral("*");
        break;
    case 107:
    case 192:
        ad = QStringLiteral("+");
        break;
    case 109:
    case 189:
        ad = QStringLiteral("-");
        break;
    case 110:
        ad = FormatSettings().DecimalSeparator;
        break;
    case 111:
    case 187:
        ad = QStringLiteral("/");
        break;
    case 144:
        ad = QStringLiteral("Num");
        break;
    case 145:
        ad = QStringLiteral("Scroll");
        break;
    case 186:
        ad = QStringLiteral("Ğ");
        break;
    case 188:
        ad = QStringLiteral(",");
        break;
    case 190:
        ad = QStringLiteral(".");
        break;
    case 191:
        ad = QStringLiteral("Ç");
        break;
    case 219:
        ad = QStringLiteral("İ");
        break;
    case 220:
        ad = QStringLiteral("Ö");
        break;
    case 221:
        ad = QStringLiteral("Ü");
        break;
    case 222:
        ad = QStringLiteral("Ş");
        break;
    default:
        if (Key >= 96 && Key <= 105)
            ad = QString::number(Key - 96);
        else if (Key >= 112 && Key <= 135)
            ad = QStringLiteral("F%1").arg(Key - 111);
        else
            ad = QChar(Key);
    }
    if (!s.isEmpty()) s += u'+';
    return s + ad;
}

TTus TAyar::BasilanTus(uint16_t Key, TShiftState Shift) const {
    const QString s = TusStr(Key, Shift);
    for (int i = 0; i < fTuslar.Count; ++i)
        if (fTuslar.TusStr[i] == s) return fTuslar.Tus[i];
    return tuYok;
}

int32_t TAyar::BasilanTuslar(uint16_t Key, TShiftState Shift) const {
    const QString s = TusStr(Key, Shift);
    uint32_t bitler = 0;
    for (int i = 0; i < fTuslar.Count; ++i) {
        const int v = fTuslar.Tus[i];
        if (fTuslar.TusStr[i] == s && v >= 1 && v <= 28) bitler |= 1u << (v + 1);
    }
    return int32_t(bitler);
}
