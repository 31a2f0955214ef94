#pragma once
// The look-and-feel settings and the shortcut table of the program. One instance sits on the main
// window; controls that want the shared look keep a pointer to it and read from it when set.
#include "ui/controls/KitTipleri.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <array>

enum TCerceve3D : uint8_t { c3Kabarik, c3Girinti, c3Yok };
enum TMetinStili : uint8_t { msNormal, msGirinti, msKabarik };
enum TDugmeTipi : uint8_t { dtYuvarlak, dtEliptik, dtKare, dtCember };

inline constexpr TColor clWindow = 0xFF000005, clActiveCaption = 0xFF000002, clInactiveCaption = 0xFF000003,
                        clCaptionText = 0xFF000009, clSilver = 0x00C0C0C0, clGray = 0x00808080,
                        clYellow = 0x0000FFFF, clRed = 0x000000FF, clBlue = 0x00FF0000, clPurple = 0x00800080,
                        clGreen = 0x00008000, clOlive = 0x00008080, clTeal = 0x00808000;

// The shortcut table: entries 0 .. Count-1 are in use.
struct TTusTanimi {
    static constexpr int Kapasite = 51;
    int32_t Count = 0;
    std::array<TTus, Kapasite> Tus{};
    std::array<QString, Kapasite> TusStr{};
};

class TAyar : public QObject {
    Q_OBJECT
public:
    explicit TAyar(QObject* owner = nullptr);

    int CalisilanAy = 0;
    int CalisilanYil = 0;
    int OtomatikYil = 0;
    TColor Nesne_ZeminRengi = clWindow;
    TColor Nesne_AktifZeminRengi = clWindow;
    TYaziTipi Nesne_Font;
    TYaziTipi Nesne_AktifFont;
    TYaziTipi Nesne_OzelMetin;
    QChar Nesne_GecisTusu = QChar(0);
    TYaziTipi Liste_BaslikFontu;
    TColor Liste_BaslikRengi = 0;
    bool Ses = false;
    bool Muhasebe_FisteTekSutunAciklama = false;
    int Form_Cerceve = 2;
    int Form_BaslikCerceve = 0;
    TDolguTipi Form_Dolgu = dgSaga;
    QImage Form_ZeminResmi;
    TColor Form_ZeminRengi = clSilver;
    bool Form_CizgiliBaslik = false;
    bool Form_ZeminResmiKullan = false;
    TMetinTipi Form_MetinTipi = mtNormal;
    TColor Form_AktifRenk1 = clActiveCaption;
    TColor Form_AktifRenk2 = 0x00404042;
    TColor Form_InAktifRenk1 = clInactiveCaption;
    TColor Form_InAktifRenk2 = 0x00404043;
    TColor Form_MetinAktif = clCaptionText;
    TColor Form_MetinInAktif = clInactiveCaption;
    TYaziTipi Form_YaziTipi;
    TYaziTipi Form_AlanBaslikStili;
    int Form_BaslikBoyu = 20;
    TColor Form_DugmeRengi = clBlack;
    TColor Form_DugmeRengiAktif = clRed;
    TColor Form_DugmeYaziTipiRengi = clWhite;
    TDugmeTipi Form_DugmeTipi = dtKare;
    int BaslikPanel_Cerceve = 0;
    TCerceve3D BaslikPanel_Cerceve3D = c3Yok;
    TColor BaslikPanel_Dolgu1 = clSilver;
    TColor BaslikPanel_Dolgu2 = clSilver;
    TDolguTipi BaslikPanel_DolguTipi = dgYok;
    TYaziTipi BaslikPanel_YaziTipi;
    TMetinStili BaslikPanel_MetinStili = msNormal;
    int Menu_Cerceve = 0;
    int Menu_BaslikCerceve = 0;
    TDolguTipi Menu_BaslikDolguTipi = dgYok;
    QString Menu_ZeminResmi;
    TColor Menu_ZeminRengi = 0;
    TMetinTipi Menu_BaslikYaziTipiStili = mtNormal;
    TColor Menu_BaslikRenk1 = 0;
    TColor Menu_BaslikRenk2 = 0;
    TYaziTipi Menu_BaslikYaziTipi;
    TColor Menu_BaslikDugmeRengi = clBlack;
    TColor Menu_BaslikDugmeRengiAktif = clRed;
    TColor Menu_BaslikDugmeYaziTipiRengi = clWhite;
    TColor Menu_PanelZeminRengi = 0;
    TColor Menu_PanelBaslikRengi = 0;
    TColor Menu_PanelYaziTipiRengi = 0;
    bool Menu_PanelKalinYaziTipi = false;
    TColor Menu_Dugmeler_1_Renk = 0;
    int Menu_Dugmeler_1_Cerceve = 0;
    TColor Menu_Dugmeler_2_Renk = 0;
    int Menu_Dugmeler_2_Cerceve = 0;
    TYaziTipi Menu_Dugmeler_2_YaziTipi;
    TColor OzelRenk_OnemliMetin_1 = 0;
    TColor OzelRenk_OnemliMetin_2 = 0;
    TColor OzelRenk_TahsilFisi = 0;
    TColor OzelRenk_TediyeFisi = 0;
    TColor OzelRenk_AcilisFisi = 0;
    TColor OzelRenk_KapanisFisi = 0;
    TColor OzelRenk_Entegre = 0;
    TColor OzelRenk_SecilebilirHesap = 0;
    TColor BolumDugmeleri_Renk = clSilver;
    TYaziTipi BolumDugmeleri_YaziTipi;
    QString TemaAdi;

    // The window background picture's file name as read from the settings file (not copied).
    QString Pen_zeminResmi;

    const TTusTanimi& Tuslar() const { return fTuslar; }

    // Copies every setting and the shortcut table of another TAyar (not Pen_zeminResmi); any
    // other source is ignored.
    void Assign(const QObject* Source);

    // Loads the settings and the shortcut table from a theme INI file (UTF-8 or code page 1254).
    // False, with nothing changed, when the file does not exist or cannot be read.
    bool DosyadanAl(const QString& Dosya);

    // Appends an entry. False, and the table unchanged, when it already holds 51 entries.
    bool TusEkle(TTus Tus, const QString& TusStr);

    // The key text of a key press ("Ctrl+F3", "Alt+Ins"); Key is a virtual-key code.
    static QString TusStr(uint16_t Key, TShiftState Shift);
    // The first action bound to a key press; tuYok when none.
    TTus BasilanTus(uint16_t Key, TShiftState Shift) const;
    // Every action (ordinals 1..28) bound to a key press as bits: action v sets bit v + 1.
    int32_t BasilanTuslar(uint16_t Key, TShiftState Shift) const;

private:
    TTusTanimi fTuslar;
};

// The lenient number reader of the settings' font texts: "-" anywhere or "(…)" negates, digits are
// kept, , . / : ; \ become the decimal separator, everything else is dropped; 0 when unreadable.
double AyarSayiOku(const QString& Metin);
