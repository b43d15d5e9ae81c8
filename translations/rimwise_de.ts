<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Candidates</name>
    <message>
        <source>Unknown Size Selected</source>
        <translation>Unbekannte Größe gewählt</translation>
    </message>
    <message>
        <source>No final drive ratio: engine speeds and restoring ratios are left out.</source>
        <translation>Keine Achsübersetzung: Motordrehzahlen und Ausgleichsübersetzungen entfallen.</translation>
    </message>
    <message>
        <source>Final drive %1 (%2 with the new tires), top gear %3.</source>
        <translation>Achsübersetzung %1 (%2 mit den neuen Reifen), höchster Gang %3.</translation>
    </message>
    <message>
        <source>Final drive %1, top gear %2.</source>
        <translation>Achsübersetzung %1, höchster Gang %2.</translation>
    </message>
    <message>
        <source>A candidate passes when its overall diameter is within %1 % of the original&apos;s and, where both service descriptions are known, its load and speed ratings are equal or greater, and the new wheel&apos;s rim width, %2 in, is within its approved range.</source>
        <translation>Ein Kandidat besteht, wenn sein Außendurchmesser höchstens %1 % von dem des Originals abweicht und, wo beide Betriebskennungen bekannt sind, sein Last- und Geschwindigkeitsindex gleich oder höher ist, und die Felgenbreite des neuen Rads, %2 in, im freigegebenen Bereich liegt.</translation>
    </message>
    <message>
        <source>A candidate passes when its overall diameter is within %1 % of the original&apos;s and, where both service descriptions are known, its load and speed ratings are equal or greater.</source>
        <translation>Ein Kandidat besteht, wenn sein Außendurchmesser höchstens %1 % von dem des Originals abweicht und, wo beide Betriebskennungen bekannt sind, sein Last- und Geschwindigkeitsindex gleich oder höher ist.</translation>
    </message>
    <message>
        <source>%1 in: %2</source>
        <extracomment>a rim width in inches and how it suits the size: &quot;7.5 in: wider than approved&quot;</extracomment>
        <translation>%1 in: %2</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>the tire size&apos;s name</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Diameter</source>
        <extracomment>the tire&apos;s overall diameter</extracomment>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>the change of overall diameter from the original, in percent</extracomment>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Section width</source>
        <translation>Reifenbreite</translation>
    </message>
    <message>
        <source>At 60 mph</source>
        <extracomment>the true speed while the speedometer shows 60 mph</extracomment>
        <translation>Bei 60 mph</translation>
    </message>
    <message>
        <source>At 100 km/h</source>
        <extracomment>the true speed while the speedometer shows 100 km/h</extracomment>
        <translation>Bei 100 km/h</translation>
    </message>
    <message>
        <source>rpm at 100 km/h</source>
        <extracomment>the engine speed at a true 100 km/h in top gear</extracomment>
        <translation>U/min bei 100 km/h</translation>
    </message>
    <message>
        <source>rpm at 65 mph</source>
        <extracomment>the engine speed at a true 65 mph in top gear</extracomment>
        <translation>U/min bei 65 mph</translation>
    </message>
    <message>
        <source>Restoring ratio</source>
        <extracomment>the final drive ratio that gives the original engine speed back</extracomment>
        <translation>Ausgleichsübersetzung</translation>
    </message>
    <message>
        <source>Load and speed</source>
        <extracomment>the load index and speed symbol</extracomment>
        <translation>Last und Geschwindigkeit</translation>
    </message>
    <message>
        <source>Rim width</source>
        <translation>Felgenbreite</translation>
    </message>
    <message>
        <source>Passes</source>
        <extracomment>whether the candidate passes every check</extracomment>
        <translation>Besteht</translation>
    </message>
    <message>
        <source>equal or greater</source>
        <extracomment>the candidate&apos;s load and speed ratings against the original&apos;s</extracomment>
        <translation>gleich oder höher</translation>
    </message>
    <message>
        <source>LOWER load and speed</source>
        <translation>Last und Geschwindigkeit NIEDRIGER</translation>
    </message>
    <message>
        <source>LOWER speed</source>
        <translation>Geschwindigkeit NIEDRIGER</translation>
    </message>
    <message>
        <source>LOWER load</source>
        <translation>Last NIEDRIGER</translation>
    </message>
    <message>
        <source>%1 mph</source>
        <extracomment>a speed in miles per hour</extracomment>
        <translation>%1 mph</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <extracomment>a speed in kilometres per hour</extracomment>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>original</source>
        <extracomment>the original&apos;s row of the Passes column</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a service description and its verdict: &quot;121/118S: LOWER load&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>whether the candidate passes</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Original:</source>
        <translation>Original:</translation>
    </message>
    <message>
        <source>%1 is a candidate already</source>
        <translation>%1 ist bereits ein Kandidat</translation>
    </message>
    <message>
        <source>There are %1 candidates already; remove one to add %2</source>
        <translation>Es gibt bereits %1 Kandidaten; einen entfernen, um %2 hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>Cautions</name>
    <message>
        <source>{\q1\b\cb0\fs24  Special Cautions\par </source>
        <translation>{\q1\b\cb0\fs24  Wichtige Hinweise\par </translation>
    </message>
    <message>
        <source>{\q1\b\cb0\fs24  Special Cautions &amp; Warnings\par </source>
        <translation>{\q1\b\cb0\fs24  Hinweise &amp; Warnungen\par </translation>
    </message>
    <message>
        <source>{\q1\b\cb0\fs24  Special Warnings!\par </source>
        <translation>{\q1\b\cb0\fs24  Warnhinweise!\par </translation>
    </message>
    <message>
        <source>{\q1\b\cb0\fs24  Beats me...software error.\par </source>
        <translation>{\q1\b\cb0\fs24  Tja...Softwarefehler.\par </translation>
    </message>
    <message>
        <source>\fs16\  • Always use speed ratings and load ratings </source>
        <translation>\fs16\  • Last- und Geschwindigkeitsindex nie </translation>
    </message>
    <message>
        <source>equal to or greater than the OE fitment.  </source>
        <translation>unter der Erstausrüstung wählen.  </translation>
    </message>
    <message>
        <source>equal to or greater than the OE fitment.\par </source>
        <translation>unter der Erstausrüstung wählen.\par </translation>
    </message>
    <message>
        <source>This is especially important for Light Truck tires.\par </source>
        <translation>Besonders wichtig bei LLKW-Reifen.\par </translation>
    </message>
    <message>
        <source>This is CRITICAL when changing Flotation type tires.  </source>
        <translation>KRITISCH beim Wechsel zwischen Flotation-Reifen.  </translation>
    </message>
    <message>
        <source>This is CRITICAL when changing to a Flotation type tire.  </source>
        <translation>KRITISCH beim Wechsel auf Flotation-Reifen.  </translation>
    </message>
    <message>
        <source>This is CRITICAL when changing from a Light Truck tire.  </source>
        <translation>KRITISCH beim Wechsel von LLKW-Reifen.  </translation>
    </message>
    <message>
        <source>This is CRITICAL when changing from a Flotation tire.  </source>
        <translation>KRITISCH beim Wechsel von Flotation-Reifen.  </translation>
    </message>
    <message>
        <source>Double-check the actual vehicle full load vs. the load rating </source>
        <translation>Tatsächliche Gesamtlast des Fahrzeugs mit der Tragfähigkeit </translation>
    </message>
    <message>
        <source>of the new tires at anticipated operating pressures.\par </source>
        <translation>der neuen Reifen beim geplanten Luftdruck abgleichen.\par </translation>
    </message>
    <message>
        <source>  • Do not exceed recommended rim widths for a specific </source>
        <translation>  • Empfohlene Felgenbreite der </translation>
    </message>
    <message>
        <source>tire size\par </source>
        <translation>Reifengröße nicht überschreiten\par </translation>
    </message>
    <message>
        <source>tire size</source>
        <translation>Reifengröße nicht überschreiten</translation>
    </message>
    <message>
        <source>  • Consider clearance on vehicle before installing tires</source>
        <translation>  • Freigang am Fahrzeug vor der Montage prüfen</translation>
    </message>
    <message>
        <source>  • Consider clearance on vehicle before installing tires </source>
        <translation>  • Freigang am Fahrzeug vor der Montage prüfen </translation>
    </message>
    <message>
        <source>\fs18 This program is only a guide and its results do not consider all factors.\par\par </source>
        <translation>\fs18 Das Programm ist nur eine Hilfe; es berücksichtigt nicht alle Faktoren.\par\par </translation>
    </message>
    <message>
        <source>\fs22 YOU are responsible for the tires you put on a vehicle.\par\par </source>
        <translation>\fs22 SIE sind für die montierten Reifen verantwortlich.\par\par </translation>
    </message>
    <message>
        <source>\fs18 Always verify proper fitments.\par\par Check clearances after installing tires.</source>
        <translation>\fs18 Passform immer prüfen.\par\par Freigang nach der Montage prüfen.</translation>
    </message>
    <message>
        <source>(Click for more information)</source>
        <translation>(Klicken für weitere Infos)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Rimwise compares the tire size on a vehicle now with a size you are considering.</source>
        <translation>Rimwise vergleicht die Reifengröße am Fahrzeug mit einer Größe, die Sie in Betracht ziehen.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>  rimwise [--sizing FILE]      open the window</source>
        <translation>  rimwise [--sizing FILE]      öffnet das Fenster</translation>
    </message>
    <message>
        <source>  rimwise compare ORIGINAL NEW [--speed MPH] [--ratio R] [--new-ratio R] [--format FORMAT]</source>
        <translation>  rimwise compare ORIGINAL NEW [--speed MPH] [--ratio R] [--new-ratio R] [--format FORMAT]</translation>
    </message>
    <message>
        <source>                               [--plain] [--gears &quot;R1 R2 ...&quot; [--low-range R]]</source>
        <translation>                               [--plain] [--gears &quot;R1 R2 ...&quot; [--low-range R]]</translation>
    </message>
    <message>
        <source>                               [--wheel WHEEL [--new-wheel WHEEL]]</source>
        <translation>                               [--wheel WHEEL [--new-wheel WHEEL]]</translation>
    </message>
    <message>
        <source>  rimwise compare ORIGINAL NEW NEW... [--ratio R] [--new-ratio R] [--format FORMAT]</source>
        <translation>  rimwise compare ORIGINAL NEW NEW... [--ratio R] [--new-ratio R] [--format FORMAT]</translation>
    </message>
    <message>
        <source>  rimwise compare --vehicle FILE [--ratio R] [--new-ratio R] [--format FORMAT]</source>
        <translation>  rimwise compare --vehicle FILE [--ratio R] [--new-ratio R] [--format FORMAT]</translation>
    </message>
    <message>
        <source>  rimwise FILE.rimwise         open the window with a vehicle file</source>
        <translation>  rimwise FILE.rimwise         öffnet das Fenster mit einer Fahrzeugdatei</translation>
    </message>
    <message>
        <source>  rimwise equivalents SIZE [--within PERCENT] [--rim INCHES]... [--kind metric|flotation]</source>
        <translation>  rimwise equivalents SIZE [--within PERCENT] [--rim INCHES]... [--kind metric|flotation]</translation>
    </message>
    <message>
        <source>                           [--all] [--format FORMAT] [--plain]</source>
        <translation>                           [--all] [--format FORMAT] [--plain]</translation>
    </message>
    <message>
        <source>  rimwise --help | --version</source>
        <translation>  rimwise --help | --version</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>  compare      both tires&apos; dimensions and the change, as the window shows them after the</source>
        <translation>  compare      Abmessungen beider Reifen und die Änderung, wie das Fenster sie nach Eingabe</translation>
    </message>
    <message>
        <source>               two sizes are entered; circumference and revolutions of each tire; the actual</source>
        <translation>               der beiden Größen zeigt; Abrollumfang und Umdrehungen jedes Reifens; die</translation>
    </message>
    <message>
        <source>               speed and, with --ratio, the engine speed; with --gears, every gear; with</source>
        <translation>               tatsächliche Geschwindigkeit und, mit --ratio, die Motordrehzahl; mit --gears</translation>
    </message>
    <message>
        <source>               --wheel, the fitment; the cautions. With more than one new size (up to 8),</source>
        <translation>               alle Gänge; mit --wheel die Passform; die Hinweise. Mit mehr als einer neuen</translation>
    </message>
    <message>
        <source>               or a vehicle file&apos;s candidates, the candidates table: each size&apos;s diameter,</source>
        <translation>               Größe (bis zu 8) oder den Kandidaten einer Fahrzeugdatei die Kandidatentabelle:</translation>
    </message>
    <message>
        <source>               change, section width, actual speed at an indicated 60 mph and 100 km/h,</source>
        <translation>               Durchmesser, Änderung und Reifenbreite jeder Größe, tatsächliche Geschwindigkeit</translation>
    </message>
    <message>
        <source>               with --ratio the engine speed at 65 mph and the restoring ratio, and the</source>
        <translation>               bei angezeigten 60 mph und 100 km/h, mit --ratio die Motordrehzahl bei 65 mph und</translation>
    </message>
    <message>
        <source>               load and speed verdict</source>
        <translation>               die Ausgleichsübersetzung sowie das Ergebnis der Last- und Geschwindigkeitsprüfung</translation>
    </message>
    <message>
        <source>  equivalents  every size that is made (of those the window offers) whose overall</source>
        <translation>  equivalents  jede gefertigte Größe (von denen, die das Fenster anbietet), deren Außendurchmesser</translation>
    </message>
    <message>
        <source>               diameter is within PERCENT of SIZE&apos;s, the closest first</source>
        <translation>               höchstens PERCENT von dem von SIZE abweicht, die nächstliegende zuerst</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>  --speed MPH       what the speedometer shows, a whole number from 1 to 130 (default 65)</source>
        <translation>  --speed MPH       was der Tacho anzeigt, eine ganze Zahl von 1 bis 130 (Standard 65)</translation>
    </message>
    <message>
        <source>  --new-ratio R     the final drive ratio on the new tires (default: the --ratio)</source>
        <translation>  --new-ratio R     die Achsübersetzung mit den neuen Reifen (Standard: der Wert von --ratio)</translation>
    </message>
    <message>
        <source>  --gears LIST      with --ratio: the transmission&apos;s ratios, first gear first, 1 to 10 of</source>
        <translation>  --gears LIST      mit --ratio: die Übersetzungen des Getriebes, erster Gang zuerst, 1 bis 10 Werte</translation>
    </message>
    <message>
        <source>                    0.40 to 8.00 (&quot;4.17 2.34 1.52 1.14 0.87 0.69&quot;): engine speed in each</source>
        <translation>                    von 0.40 bis 8.00 (&quot;4.17 2.34 1.52 1.14 0.87 0.69&quot;): Motordrehzahl in jedem</translation>
    </message>
    <message>
        <source>                    gear at 30, 50 and 70 mph, road speed at 2,000 and 3,000 rpm, and the</source>
        <translation>                    Gang bei 30, 50 und 70 mph, Fahrgeschwindigkeit bei 2.000 und 3.000 U/min und</translation>
    </message>
    <message>
        <source>                    crawl ratio (first gear x low range x final drive)</source>
        <translation>                    die Kriechübersetzung (erster Gang x Geländeuntersetzung x Achsübersetzung)</translation>
    </message>
    <message>
        <source>  --low-range R     with --gears: the transfer case&apos;s low range, 1.00 to 5.00</source>
        <translation>  --low-range R     mit --gears: die Geländeuntersetzung des Verteilergetriebes, 1.00 bis 5.00</translation>
    </message>
    <message>
        <source>  --vehicle FILE    compare a vehicle file&apos;s original size with its candidates, through</source>
        <translation>  --vehicle FILE    vergleicht die Originalgröße einer Fahrzeugdatei mit ihren Kandidaten, über</translation>
    </message>
    <message>
        <source>                    its final drive and top gear (--ratio and --new-ratio win)</source>
        <translation>                    deren Achsübersetzung und höchsten Gang (--ratio und --new-ratio haben Vorrang)</translation>
    </message>
    <message>
        <source>  --wheel WHEEL     the original tire&apos;s wheel, as 7x15+35, 7Jx15 ET35, 15x7 +35 or 17x9-12</source>
        <translation>  --wheel WHEEL     das Rad des Originalreifens, etwa 7x15+35, 7Jx15 ET35, 15x7 +35 oder 17x9-12</translation>
    </message>
    <message>
        <source>                    offset -100 to +100 mm, within half the wheel&apos;s width): the fitment</source>
        <translation>                    Felgendurchmesser des Reifens, Einpresstiefe -100 bis +100 mm, höchstens die</translation>
    </message>
    <message>
        <source>                    of both tires on their wheels</source>
        <translation>                    halbe Radbreite): die Passform beider Reifen auf ihren Rädern</translation>
    </message>
    <message>
        <source>  --new-wheel WHEEL the new tire&apos;s wheel (default: the --wheel)</source>
        <translation>  --new-wheel WHEEL das Rad des neuen Reifens (Standard: der Wert von --wheel)</translation>
    </message>
    <message>
        <source>  --rim INCHES      only sizes for this rim diameter, 12 to 24; may be given again</source>
        <translation>  --rim INCHES      nur Größen für diesen Felgendurchmesser, 12 bis 24; mehrfach angebbar</translation>
    </message>
    <message>
        <source>  --kind KIND       only metric or only flotation sizes</source>
        <translation>  --kind KIND       nur metrische oder nur Flotation-Größen</translation>
    </message>
    <message>
        <source>  --all             every width, series and rim combination, made or not</source>
        <translation>  --all             alle Kombinationen aus Breite, Querschnitt und Felge, gefertigt oder nicht</translation>
    </message>
    <message>
        <source>  --format FORMAT   text (default), csv, json or markdown</source>
        <translation>  --format FORMAT   text (Standard), csv, json oder markdown</translation>
    </message>
    <message>
        <source>  --sizing FILE     read the size data from FILE instead of the sizing.txt beside the</source>
        <translation>  --sizing FILE     liest die Größendaten aus FILE statt aus der sizing.txt neben dem</translation>
    </message>
    <message>
        <source>                    program (also RIMWISE_SIZING=FILE in the environment; --sizing wins)</source>
        <translation>                    Programm (auch RIMWISE_SIZING=FILE in der Umgebung; --sizing hat Vorrang)</translation>
    </message>
    <message>
        <source>  --units UNITS     imperial (default): inches and mph first; metric: millimetres and km/h</source>
        <translation>  --units UNITS     imperial (Standard): zuerst Zoll und mph; metric: zuerst Millimeter und km/h</translation>
    </message>
    <message>
        <source>                    first, in the text, Markdown and CSV output (JSON and --plain are</source>
        <translation>                    in der Text-, Markdown- und CSV-Ausgabe (JSON und --plain sind bei</translation>
    </message>
    <message>
        <source>                    the same in both)</source>
        <translation>                    beiden gleich)</translation>
    </message>
    <message>
        <source>  --lang LANGUAGE   the language of the text output and the messages: de, es, fr or en</source>
        <translation>  --lang LANGUAGE   die Sprache der Textausgabe und der Meldungen: de, es, fr oder en</translation>
    </message>
    <message>
        <source>                    (default: the LANGUAGE variable, else the system&apos;s locale)</source>
        <translation>                    (Standard: die Variable LANGUAGE, sonst die Spracheinstellung des Systems)</translation>
    </message>
    <message>
        <source>  --plain           with --format csv: every cell a plain number, the unit in the column&apos;s</source>
        <translation>  --plain           mit --format csv: jede Zelle eine reine Zahl, die Einheit im Spaltenkopf</translation>
    </message>
    <message>
        <source>                    header (one record per tire); the equivalents&apos; CSV is always so</source>
        <translation>                    (ein Datensatz je Reifen); die CSV der gleichwertigen Größen ist immer so</translation>
    </message>
    <message>
        <source>  -h, --help        this help</source>
        <translation>  -h, --help        diese Hilfe</translation>
    </message>
    <message>
        <source>  -v, --version     the version</source>
        <translation>  -v, --version     die Version</translation>
    </message>
    <message>
        <source>Size forms (letters in any case; blanks may stand between the pieces):</source>
        <translation>Größenformen (Buchstaben groß oder klein; zwischen den Teilen dürfen Leerzeichen stehen):</translation>
    </message>
    <message>
        <source>  metric     195/60R15  P195/60R15  LT285/75R16  285/75R16LT  225/45ZR17  195/60-15</source>
        <translation>  metric     195/60R15  P195/60R15  LT285/75R16  285/75R16LT  225/45ZR17  195/60-15</translation>
    </message>
    <message>
        <source>             205/55/R16  &quot;205 55 R16&quot;; without P or LT a metric size is a passenger</source>
        <translation>             205/55/R16  &quot;205 55 R16&quot;; ohne P oder LT ist eine metrische Größe eine</translation>
    </message>
    <message>
        <source>             size, unless a load range or a dual load index (126/123R) marks it light truck</source>
        <translation>             PKW-Größe, außer ein Lastbereich oder Doppel-Lastindex (126/123R) weist LLKW aus</translation>
    </message>
    <message>
        <source>  flotation  33x12.50R15LT  33X12.50R15  33x12.5-15  35x12.50x20  LT33x12.50R17</source>
        <translation>  flotation  33x12.50R15LT  33X12.50R15  33x12.5-15  35x12.50x20  LT33x12.50R17</translation>
    </message>
    <message>
        <source>             (a size of sizing.txt&apos;s list)</source>
        <translation>             (eine Größe aus der Liste in sizing.txt)</translation>
    </message>
    <message>
        <source>  After the size, each optional: a service description (91H, 112/109S, 100V, (Y)), a</source>
        <translation>  Nach der Größe, jeweils optional: eine Betriebskennung (91H, 112/109S, 100V, (Y)), ein</translation>
    </message>
    <message>
        <source>  load range (C, D, E, F, LRE, &quot;Load Range E&quot;, 6PR 8PR 10PR 12PR), the marks XL, SL,</source>
        <translation>  Lastbereich (C, D, E, F, LRE, &quot;Load Range E&quot;, 6PR 8PR 10PR 12PR), die Kennzeichen XL, SL,</translation>
    </message>
    <message>
        <source>  EXTRA LOAD, RF, RFT, ROF, REINF, M+S, M/S, 3PMSF (ignored), and HWY or TRAC, the tread</source>
        <translation>  EXTRA LOAD, RF, RFT, ROF, REINF, M+S, M/S, 3PMSF (ignoriert) sowie HWY oder TRAC, das Profil</translation>
    </message>
    <message>
        <source>  of a light-truck or flotation size. A size of more than one word is one argument:</source>
        <translation>  einer LLKW- oder Flotation-Größe. Eine Größe aus mehreren Wörtern ist ein Argument:</translation>
    </message>
    <message>
        <source>  quote it. Trailer (ST), temporary spare (T) and numeric sizes (7.50-16) are not</source>
        <translation>  in Anführungszeichen setzen. Anhänger- (ST), Notrad- (T) und numerische Größen (7.50-16)</translation>
    </message>
    <message>
        <source>  compared (exit status 3).</source>
        <translation>  werden nicht verglichen (Exit-Status 3).</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>  rimwise compare P195/60R15 P205/55R16</source>
        <translation>  rimwise compare P195/60R15 P205/55R16</translation>
    </message>
    <message>
        <source>  rimwise compare &quot;LT285/75R16 121/118S&quot; &quot;LT305/70R16 TRAC&quot; --ratio 3.73 --format json</source>
        <translation>  rimwise compare &quot;LT285/75R16 121/118S&quot; &quot;LT305/70R16 TRAC&quot; --ratio 3.73 --format json</translation>
    </message>
    <message>
        <source>  rimwise compare P215/60R16 P235/55R17 --wheel &quot;6.5x16 ET45&quot; --new-wheel 7.5x17+40</source>
        <translation>  rimwise compare P215/60R16 P235/55R17 --wheel &quot;6.5x16 ET45&quot; --new-wheel 7.5x17+40</translation>
    </message>
    <message>
        <source>  rimwise equivalents 33x12.50R15LT --within 2 --rim 17 --rim 18</source>
        <translation>  rimwise equivalents 33x12.50R15LT --within 2 --rim 17 --rim 18</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 sizing.txt cannot be read; 2 a usage error or a size that cannot</source>
        <translation>Exit-Status: 0 erledigt; 1 sizing.txt nicht lesbar; 2 Aufruffehler oder nicht lesbare</translation>
    </message>
    <message>
        <source>be read; 3 a size Rimwise does not know; 4 the vehicle file cannot be read.</source>
        <translation>Größe; 3 eine Größe, die Rimwise nicht kennt; 4 die Fahrzeugdatei ist nicht lesbar.</translation>
    </message>
    <message>
        <source>rimwise --help lists the commands, options and size forms.
</source>
        <translation>rimwise --help listet die Befehle, Optionen und Größenformen auf.
</translation>
    </message>
    <message>
        <source>--%1 is given %2 times; give it once</source>
        <translation>--%1 ist %2-mal angegeben; bitte nur einmal angeben</translation>
    </message>
    <message>
        <source>--format &quot;%1&quot;: the formats are text, csv, json and markdown</source>
        <translation>--format &quot;%1&quot;: die Formate sind text, csv, json und markdown</translation>
    </message>
    <message>
        <source>--plain is for CSV: give it with --format csv</source>
        <translation>--plain gilt für CSV: zusammen mit --format csv angeben</translation>
    </message>
    <message>
        <source>--units &quot;%1&quot;: the units are imperial and metric</source>
        <translation>--units &quot;%1&quot;: die Einheiten sind imperial und metric</translation>
    </message>
    <message>
        <source>give the ratios, first gear first, as in &quot;4.17 2.34 1.52 1.14 0.87 0.69&quot;</source>
        <translation>die Übersetzungen angeben, erster Gang zuerst, etwa &quot;4.17 2.34 1.52 1.14 0.87 0.69&quot;</translation>
    </message>
    <message>
        <source>--gears needs --ratio, the final drive ratio on the original tires</source>
        <translation>--gears erfordert --ratio, die Achsübersetzung mit den Originalreifen</translation>
    </message>
    <message>
        <source>--low-range needs --gears, the transmission&apos;s ratios</source>
        <translation>--low-range erfordert --gears, die Übersetzungen des Getriebes</translation>
    </message>
    <message>
        <source>--low-range &quot;%1&quot;: a low range is a ratio from 1.00 to 5.00, such as 2.72</source>
        <translation>--low-range &quot;%1&quot;: eine Geländeuntersetzung ist eine Übersetzung von 1.00 bis 5.00, etwa 2.72</translation>
    </message>
    <message>
        <source>--new-ratio needs --ratio, the final drive ratio on the original tires</source>
        <translation>--new-ratio erfordert --ratio, die Achsübersetzung mit den Originalreifen</translation>
    </message>
    <message>
        <source>--sizing &quot;&quot;: name a size data file, such as --sizing ~/sizing.txt</source>
        <translation>--sizing &quot;&quot;: eine Größendatendatei angeben, etwa --sizing ~/sizing.txt</translation>
    </message>
    <message>
        <source>%1: the tire&apos;s rim diameter is not known</source>
        <translation>%1: der Felgendurchmesser des Reifens ist nicht bekannt</translation>
    </message>
    <message>
        <source>%1 takes %2, but %3 arguments were given (&quot;%4&quot;); a size of more than one word, such as &quot;P195/60R15 91H&quot;, is one argument: quote it</source>
        <translation>%1 erwartet %2, aber %3 Argumente wurden angegeben (&quot;%4&quot;); eine Größe aus mehreren Wörtern, etwa &quot;P195/60R15 91H&quot;, ist ein Argument: in Anführungszeichen setzen</translation>
    </message>
    <message>
        <source>one size</source>
        <translation>eine Größe</translation>
    </message>
    <message>
        <source>two sizes</source>
        <translation>zwei Größen</translation>
    </message>
    <message>
        <source>%1: %2 The options of %1 are %3.</source>
        <translation>%1: %2 Die Optionen von %1 sind %3.</translation>
    </message>
    <message>
        <source>--vehicle FILE takes the sizes from the file; give no sizes with it (&quot;%1&quot; given)</source>
        <translation>--vehicle FILE nimmt die Größen aus der Datei; dazu keine Größen angeben (&quot;%1&quot; angegeben)</translation>
    </message>
    <message>
        <source>--vehicle &quot;&quot;: name a vehicle file, such as --vehicle truck.rimwise</source>
        <translation>--vehicle &quot;&quot;: eine Fahrzeugdatei angeben, etwa --vehicle truck.rimwise</translation>
    </message>
    <message>
        <source>compare takes at most %1 new sizes, but %2 were given</source>
        <translation>compare nimmt höchstens %1 neue Größen, aber %2 wurden angegeben</translation>
    </message>
    <message>
        <source>--speed is for two sizes: the candidates table gives each size at %1 mph, %2 km/h and, with --ratio, the engine speed at %3 mph</source>
        <translation>--speed gilt für zwei Größen: die Kandidatentabelle zeigt jede Größe bei %1 mph, %2 km/h und, mit --ratio, die Motordrehzahl bei %3 mph</translation>
    </message>
    <message>
        <source>--plain is for two sizes; the candidates table&apos;s CSV has one record per size</source>
        <translation>--plain gilt für zwei Größen; die CSV der Kandidatentabelle hat einen Datensatz je Größe</translation>
    </message>
    <message>
        <source>--%1 is for two sizes: the gear table compares the original with one new size</source>
        <translation>--%1 gilt für zwei Größen: die Gangtabelle vergleicht das Original mit einer neuen Größe</translation>
    </message>
    <message>
        <source>--%1 is for two sizes; the candidates&apos; rim widths are checked against the wheels of a vehicle file (--vehicle)</source>
        <translation>--%1 gilt für zwei Größen; die Felgenbreiten der Kandidaten werden an den Rädern einer Fahrzeugdatei geprüft (--vehicle)</translation>
    </message>
    <message>
        <source>; a size of more than one word, such as &quot;P195/60R15 91H&quot;, is one argument: quote it</source>
        <translation>; eine Größe aus mehreren Wörtern, etwa &quot;P195/60R15 91H&quot;, ist ein Argument: in Anführungszeichen setzen</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, is given twice</source>
        <translation>%1, &quot;%2&quot;, ist doppelt angegeben</translation>
    </message>
    <message>
        <source>compare needs two sizes, ORIGINAL and NEW, as in rimwise compare P195/60R15 P205/55R16</source>
        <translation>compare erfordert zwei Größen, ORIGINAL und NEW, etwa rimwise compare P195/60R15 P205/55R16</translation>
    </message>
    <message>
        <source>--speed &quot;%1&quot;: the speed is a whole number of miles per hour from %2 to %3</source>
        <translation>--speed &quot;%1&quot;: die Geschwindigkeit ist eine ganze Zahl in Meilen pro Stunde von %2 bis %3</translation>
    </message>
    <message>
        <source>--new-wheel needs --wheel, the original tire&apos;s wheel</source>
        <translation>--new-wheel erfordert --wheel, das Rad des Originalreifens</translation>
    </message>
    <message>
        <source>--wheel (for NEW, as no --new-wheel is given)</source>
        <translation>--wheel (für NEW, da kein --new-wheel angegeben ist)</translation>
    </message>
    <message>
        <source>equivalents needs a size, as in rimwise equivalents P195/60R15</source>
        <translation>equivalents erfordert eine Größe, etwa rimwise equivalents P195/60R15</translation>
    </message>
    <message>
        <source>--rim &quot;%1&quot;: a rim diameter is a whole number of inches from %2 to %3</source>
        <translation>--rim &quot;%1&quot;: ein Felgendurchmesser ist eine ganze Zahl in Zoll von %2 bis %3</translation>
    </message>
    <message>
        <source>--kind &quot;%1&quot;: the kinds are metric and flotation</source>
        <translation>--kind &quot;%1&quot;: die Arten sind metric und flotation</translation>
    </message>
    <message>
        <source>a command is needed: compare or equivalents</source>
        <translation>ein Befehl ist nötig: compare oder equivalents</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; before a command only --help and --version are understood</source>
        <translation>unbekannte Option &quot;%1&quot;; vor einem Befehl werden nur --help und --version verstanden</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are compare and equivalents</source>
        <translation>unbekannter Befehl &quot;%1&quot;; die Befehle sind compare und equivalents</translation>
    </message>
    <message>
        <source>--within &quot;%1&quot;: the change is a percentage from 0 to %2, such as 3</source>
        <translation>--within &quot;%1&quot;: die Änderung ist ein Prozentwert von 0 bis %2, etwa 3</translation>
    </message>
    <message>
        <source>  --ratio R         the final drive ratio on the original tires, above 0 and up to 100:</source>
        <translation>  --ratio R         die Achsübersetzung mit den Originalreifen, über 0 und bis 100:</translation>
    </message>
    <message>
        <source>                    engine speed on both tires</source>
        <translation>                    Motordrehzahl auf beiden Reifen</translation>
    </message>
    <message>
        <source>  --within PERCENT  the largest change of overall diameter, either way, 0 to 100 (default 3)</source>
        <translation>  --within PERCENT  die größte Änderung des Außendurchmessers, in beide Richtungen, 0 bis 100 (Standard 3)</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: a final drive ratio is a positive number up to %3, such as %4</source>
        <extracomment>%3 is the largest ratio read, %4 an example in the reader&apos;s number style</extracomment>
        <translation>--%1 &quot;%2&quot;: eine Achsübersetzung ist eine positive Zahl bis %3, etwa %4</translation>
    </message>
    <message>
        <source>                    (rim width 3.5 to 17 in by 0.5, its diameter the tire&apos;s rim diameter,</source>
        <translation>                    (Felgenbreite 3.5 bis 17 in in Schritten von 0.5, Durchmesser gleich dem</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Unknown Size Selected</source>
        <translation>Unbekannte Größe gewählt</translation>
    </message>
    <message>
        <source>%1 kg (%2 lb)</source>
        <extracomment>a tire&apos;s load rating: kilograms, then pounds</extracomment>
        <translation>%1 kg (%2 lb)</translation>
    </message>
    <message>
        <source>above %1 km/h (above %2 mph)</source>
        <translation>über %1 km/h (über %2 mph)</translation>
    </message>
    <message>
        <source>%1 km/h (%2 mph)</source>
        <extracomment>a tire&apos;s speed rating: km/h, then mph</extracomment>
        <translation>%1 km/h (%2 mph)</translation>
    </message>
    <message>
        <source>While the speedometer shows %1, the actual speed on %2 is %3.</source>
        <translation>Bei %1 auf dem Tacho beträgt die tatsächliche Geschwindigkeit auf %2 %3.</translation>
    </message>
    <message>
        <source>While the speedometer shows %1 mph, the actual speed on %2 is %3 mph.</source>
        <translation>Bei %1 mph auf dem Tacho beträgt die tatsächliche Geschwindigkeit auf %2 %3 mph.</translation>
    </message>
    <message>
        <source>Engine speed while the speedometer shows %1: %2 rpm on %3 with a %4 final drive, %5 rpm on %6 (actual %7) with %8. A final drive of %9 restores the original engine speed at the same road speed.</source>
        <translation>Motordrehzahl bei %1 auf dem Tacho: %2 U/min auf %3 mit einer Achsübersetzung von %4, %5 U/min auf %6 (tatsächlich %7) mit %8. Eine Achsübersetzung von %9 stellt die ursprüngliche Motordrehzahl bei gleicher Fahrgeschwindigkeit wieder her.</translation>
    </message>
    <message>
        <source>Engine speed while the speedometer shows %1 mph: %2 rpm on %3 with a %4 final drive, %5 rpm on %6 (actual %7 mph) with %8. A final drive of %9 restores the original engine speed at the same road speed.</source>
        <translation>Motordrehzahl bei %1 mph auf dem Tacho: %2 U/min auf %3 mit einer Achsübersetzung von %4, %5 U/min auf %6 (tatsächlich %7 mph) mit %8. Eine Achsübersetzung von %9 stellt die ursprüngliche Motordrehzahl bei gleicher Fahrgeschwindigkeit wieder her.</translation>
    </message>
    <message>
        <source>At the same road speed, %1, the engine turns %2 rpm on %3 with %4, against %5 rpm on %6; the %7 rpm above is what the new tachometer shows, at the actual speed rounded to a whole mph.</source>
        <translation>Bei gleicher Fahrgeschwindigkeit, %1, dreht der Motor mit %2 U/min auf %3 mit %4, gegenüber %5 U/min auf %6; die %7 U/min oben zeigt der Drehzahlmesser mit den neuen Reifen an, bei der auf ganze mph gerundeten tatsächlichen Geschwindigkeit.</translation>
    </message>
    <message>
        <source>At the same road speed, %1 mph, the engine turns %2 rpm on %3 with %4, against %5 rpm on %6; the %7 rpm above is what the new tachometer shows, at the actual speed rounded to a whole mph.</source>
        <translation>Bei gleicher Fahrgeschwindigkeit, %1 mph, dreht der Motor mit %2 U/min auf %3 mit %4, gegenüber %5 U/min auf %6; die %7 U/min oben zeigt der Drehzahlmesser mit den neuen Reifen an, bei der auf ganze mph gerundeten tatsächlichen Geschwindigkeit.</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Abrollumfang</translation>
    </message>
    <message>
        <source>Circumference (mm)</source>
        <translation>Abrollumfang (mm)</translation>
    </message>
    <message>
        <source>Revolutions per mile</source>
        <translation>Umdrehungen pro Meile</translation>
    </message>
    <message>
        <source>Revolutions per km</source>
        <translation>Umdrehungen pro km</translation>
    </message>
    <message>
        <source>Revolutions per mile, loaded (estimate)</source>
        <translation>Umdrehungen pro Meile, belastet (Schätzung)</translation>
    </message>
    <message>
        <source>Revolutions per km, loaded (estimate)</source>
        <translation>Umdrehungen pro km, belastet (Schätzung)</translation>
    </message>
    <message>
        <source>Tread</source>
        <extracomment>a tire&apos;s tread pattern: highway or traction</extracomment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Load range</source>
        <translation>Lastbereich</translation>
    </message>
    <message>
        <source>Service description</source>
        <extracomment>the load index and speed symbol after a size, as 91H</extracomment>
        <translation>Betriebskennung</translation>
    </message>
    <message>
        <source>Load per tire</source>
        <translation>Tragfähigkeit je Reifen</translation>
    </message>
    <message>
        <source>Speed rating</source>
        <translation>Geschwindigkeitsindex</translation>
    </message>
    <message>
        <source>Cautions:</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>**Original:** %1  
**New:** %2

</source>
        <translation>**Original:** %1  
**Neu:** %2

</translation>
    </message>
    <message>
        <source>**Speed:** </source>
        <translation>**Geschwindigkeit:** </translation>
    </message>
    <message>
        <source>**Engine:** </source>
        <translation>**Motor:** </translation>
    </message>
    <message>
        <source>**Load and speed:** </source>
        <translation>**Last und Geschwindigkeit:** </translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>the heading of the CSV&apos;s first column, the figures&apos; names</extracomment>
        <translation>Messgröße</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Geschwindigkeit (km/h)</translation>
    </message>
    <message>
        <source>Speed (mph)</source>
        <translation>Geschwindigkeit (mph)</translation>
    </message>
    <message>
        <source>Final drive ratio</source>
        <translation>Achsübersetzung</translation>
    </message>
    <message>
        <source>Engine speed (rpm)</source>
        <translation>Motordrehzahl (U/min)</translation>
    </message>
    <message>
        <source>Engine speed at the same road speed (rpm)</source>
        <translation>Motordrehzahl bei gleicher Fahrgeschwindigkeit (U/min)</translation>
    </message>
    <message>
        <source>Ratio restoring the original engine speed</source>
        <translation>Übersetzung für die ursprüngliche Motordrehzahl</translation>
    </message>
    <message>
        <source>Load and speed check</source>
        <translation>Last- und Geschwindigkeitsprüfung</translation>
    </message>
    <message>
        <source>Cautions</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a CSV record&apos;s caption: a sentence about the figures follows</extracomment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>, its %1 kg divided by %2 for a passenger tire on a light truck,</source>
        <translation>, deren %1 kg für einen PKW-Reifen an einem leichten Nutzfahrzeug durch %2 geteilt,</translation>
    </message>
    <message>
        <source>equal or greater</source>
        <extracomment>the verdict&apos;s words: &quot;equal or greater&quot; or &quot;LOWER&quot;</extracomment>
        <translation>gleich oder höher</translation>
    </message>
    <message>
        <source>LOWER</source>
        <extracomment>the verdict&apos;s words: a rating below the original tire&apos;s</extracomment>
        <translation>NIEDRIGER</translation>
    </message>
    <message>
        <source>its load rating is %1 (%2 against %3 kg)</source>
        <extracomment>%1 is &quot;equal or greater&quot; or &quot;LOWER&quot;</extracomment>
        <translation>ihr Lastindex ist %1 (%2 gegenüber %3 kg)</translation>
    </message>
    <message>
        <source>its speed rating is %1 (%2 against %3)</source>
        <extracomment>%1 is &quot;equal or greater&quot; or &quot;LOWER&quot;; %2 and %3 speed symbols</extracomment>
        <translation>ihr Geschwindigkeitsindex ist %1 (%2 gegenüber %3)</translation>
    </message>
    <message>
        <source>Load and speed ratings of %1: %2, and %3.</source>
        <translation>Last- und Geschwindigkeitsindex von %1: %2, und %3.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Original:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;New:&lt;/b&gt; %2&lt;/p&gt;
</source>
        <translation>&lt;p&gt;&lt;b&gt;Original:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Neu:&lt;/b&gt; %2&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Revolutions are geometric, from the unloaded diameter; published figures, measured under load, run a few percent higher.</source>
        <translation>Die Umdrehungen sind geometrisch, aus dem unbelasteten Durchmesser berechnet; veröffentlichte Werte, unter Last gemessen, liegen einige Prozent höher.</translation>
    </message>
    <message>
        <source>Loaded revolutions are an estimate: a loaded tire rolls on a circumference about 3% smaller.</source>
        <translation>Die belasteten Umdrehungen sind eine Schätzung: ein belasteter Reifen rollt auf einem etwa 3 % kleineren Abrollumfang.</translation>
    </message>
    <message>
        <source>Original:</source>
        <translation>Original:</translation>
    </message>
    <message>
        <source>New:</source>
        <translation>Neu:</translation>
    </message>
    <message>
        <source>traction</source>
        <extracomment>a tire&apos;s tread pattern, as the HWY lamp names it</extracomment>
        <translation>Gelände</translation>
    </message>
    <message>
        <source>highway</source>
        <translation>Straße</translation>
    </message>
</context>
<context>
    <name>ComparisonPage</name>
    <message>
        <source>Speedometer shows</source>
        <translation>Tacho zeigt</translation>
    </message>
    <message>
        <source>Actual speed</source>
        <translation>Tatsächliche Geschwindigkeit</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Engine speed</source>
        <translation>Motordrehzahl</translation>
    </message>
    <message>
        <source>Original tires</source>
        <translation>Originalreifen</translation>
    </message>
    <message>
        <source>New tires</source>
        <translation>Neue Reifen</translation>
    </message>
    <message>
        <source>Gears (final drive %1; each figure original / new tires)</source>
        <translation>Gänge (Achsübersetzung %1; jeweils Originalreifen / neue Reifen)</translation>
    </message>
    <message>
        <source>Wheels and fitment</source>
        <translation>Räder und Passform</translation>
    </message>
    <message>
        <source>Cautions</source>
        <extracomment>the printed page&apos;s heading over the cautions</extracomment>
        <translation>Hinweise</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Road speed</source>
        <translation>Fahrgeschwindigkeit</translation>
    </message>
    <message>
        <source>Engine speed</source>
        <translation>Motordrehzahl</translation>
    </message>
    <message>
        <source>rpm</source>
        <extracomment>engine speed&apos;s unit, revolutions per minute</extracomment>
        <translation>U/min</translation>
    </message>
    <message>
        <source>%1, original</source>
        <extracomment>a chart&apos;s line: a gear (&quot;1st&quot;) on the original tires</extracomment>
        <translation>%1 Gang, original</translation>
    </message>
    <message>
        <source>%1, new</source>
        <extracomment>a chart&apos;s line: a gear (&quot;1st&quot;) on the new tires</extracomment>
        <translation>%1 Gang, neu</translation>
    </message>
    <message>
        <source>Cruising range</source>
        <translation>Reisebereich</translation>
    </message>
    <message>
        <source>Original tires</source>
        <translation>Originalreifen</translation>
    </message>
    <message>
        <source>New tires</source>
        <translation>Neue Reifen</translation>
    </message>
    <message>
        <source>Cruising range (drag, or Up and Down)</source>
        <translation>Reisebereich (ziehen oder Pfeil auf/ab)</translation>
    </message>
    <message>
        <source>Engine speed in each gear</source>
        <translation>Motordrehzahl in jedem Gang</translation>
    </message>
    <message>
        <source>Actual speed against the speedometer</source>
        <translation>Tatsächliche Geschwindigkeit gegenüber dem Tacho</translation>
    </message>
    <message>
        <source>Indicated speed</source>
        <translation>Angezeigte Geschwindigkeit</translation>
    </message>
    <message>
        <source>Actual speed</source>
        <translation>Tatsächliche Geschwindigkeit</translation>
    </message>
    <message>
        <source>Actual speed on the new tires</source>
        <translation>Tatsächliche Geschwindigkeit auf den neuen Reifen</translation>
    </message>
    <message>
        <source>Speedometer error</source>
        <translation>Tachoabweichung</translation>
    </message>
    <message>
        <source>Gears (each figure original / new tires, at true road speeds; %1):</source>
        <extracomment>%1 &quot;low range 2.72&quot; or &quot;no low range&quot;</extracomment>
        <translation>Gänge (jeweils Originalreifen / neue Reifen, bei tatsächlicher Fahrgeschwindigkeit; %1):</translation>
    </message>
    <message>
        <source>low range %1</source>
        <translation>Geländeuntersetzung %1</translation>
    </message>
    <message>
        <source>no low range</source>
        <translation>keine Geländeuntersetzung</translation>
    </message>
    <message>
        <source>Gear %1 (%2) rpm at %3 %4</source>
        <translation>Gang %1 (%2) U/min bei %3 %4</translation>
    </message>
    <message>
        <source>Gear %1 (%2) %3 at %4 rpm</source>
        <translation>Gang %1 (%2) %3 bei %4 U/min</translation>
    </message>
    <message>
        <source>Crawl ratio</source>
        <translation>Kriechübersetzung</translation>
    </message>
    <message>
        <source>mph</source>
        <extracomment>the unit of road speed, after a number</extracomment>
        <translation>mph</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Overall diameter</source>
        <translation>Außendurchmesser</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Abrollumfang</translation>
    </message>
    <message>
        <source>Revolutions per mile</source>
        <translation>Umdrehungen pro Meile</translation>
    </message>
    <message>
        <source>Revolutions per kilometre</source>
        <translation>Umdrehungen pro Kilometer</translation>
    </message>
    <message>
        <source>Section width</source>
        <translation>Reifenbreite</translation>
    </message>
    <message>
        <source>Sidewall height</source>
        <translation>Flankenhöhe</translation>
    </message>
    <message>
        <source>The whole section height: section width × series. The main window&apos;s table shows the section height less 12.7 mm (half an inch).</source>
        <translation>Die gesamte Flankenhöhe: Reifenbreite × Querschnitt. Die Tabelle des Hauptfensters zeigt die Flankenhöhe abzüglich 12,7 mm (ein halber Zoll).</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>Sidewall height is the whole section height, width × series; the main window&apos;s table shows the section height less 12.7 mm (half an inch).</source>
        <translation>Die Flankenhöhe ist die gesamte Querschnittshöhe, Breite × Querschnitt; die Tabelle des Hauptfensters zeigt die Flankenhöhe abzüglich 12,7 mm (ein halber Zoll).</translation>
    </message>
    <message>
        <source>Sidewall height is the whole section height, width × series: %1. The main window&apos;s table shows %2 less 12.7 mm (half an inch) as its Section Height: %3.</source>
        <extracomment>%1 the sides&apos; sums, %2 &quot;each&quot; or &quot;it&quot;, %3 the sides&apos; section heights as the main table shows them</extracomment>
        <translation>Die Flankenhöhe ist die gesamte Querschnittshöhe, Breite × Querschnitt: %1. Die Tabelle des Hauptfensters zeigt %2 abzüglich 12,7 mm (ein halber Zoll) als Flankenhöhe: %3.</translation>
    </message>
    <message>
        <source>each</source>
        <translation>jede</translation>
    </message>
    <message>
        <source>it</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>measured diameter cleared: the original size is %1</source>
        <translation>gemessener Durchmesser gelöscht: die Originalgröße ist %1</translation>
    </message>
    <message>
        <source>measured diameter cleared: the new size is %1</source>
        <translation>gemessener Durchmesser gelöscht: die neue Größe ist %1</translation>
    </message>
    <message>
        <source>nominal size used</source>
        <translation>Nennmaß verwendet</translation>
    </message>
    <message>
        <source>not a tire diameter (612 mm, or inches, as 24.1)</source>
        <translation>kein Reifendurchmesser (612 mm, oder Zoll, etwa 24.1)</translation>
    </message>
    <message>
        <source>not a tire diameter (inches, as 24.1, or 612 mm)</source>
        <translation>kein Reifendurchmesser (Zoll, etwa 24.1, oder 612 mm)</translation>
    </message>
    <message>
        <source>measured diameters</source>
        <translation>gemessene Durchmesser</translation>
    </message>
    <message>
        <source>measured diameter of the original tire</source>
        <translation>gemessener Durchmesser des Originalreifens</translation>
    </message>
    <message>
        <source>measured diameter of the new tire</source>
        <translation>gemessener Durchmesser des neuen Reifens</translation>
    </message>
    <message>
        <source>The speed, odometer, calibrator and gearing figures use the %1.</source>
        <extracomment>%1 &quot;nominal diameters&quot; or which measured diameters</extracomment>
        <translation>Grundlage der Werte für Geschwindigkeit, Wegstreckenzähler, Kalibrator und Übersetzung: %1.</translation>
    </message>
    <message>
        <source>nominal diameters</source>
        <translation>die Nenndurchmesser</translation>
    </message>
    <message>
        <source>Circumference and revolutions are geometric figures (pi × the overall diameter). Published figures, measured under load, run a few percent higher; see the loaded estimate below.</source>
        <translation>Abrollumfang und Umdrehungen sind geometrische Werte (π × Außendurchmesser). Veröffentlichte Werte, unter Last gemessen, liegen einige Prozent höher; siehe die Schätzung für den belasteten Reifen unten.</translation>
    </message>
    <message>
        <source>Loaded estimate (circumference about 3% smaller, as makers measure): original %1 rev/km, new %2 rev/km.</source>
        <translation>Schätzung unter Last (Abrollumfang etwa 3 % kleiner, wie die Hersteller messen): Originalreifen %1 U/km, neue Reifen %2 U/km.</translation>
    </message>
    <message>
        <source>Loaded estimate (circumference about 3% smaller, as makers measure): original %1 rev/mi, new %2 rev/mi.</source>
        <translation>Schätzung unter Last (Abrollumfang etwa 3 % kleiner, wie die Hersteller messen): Originalreifen %1 U/Meile, neue Reifen %2 U/Meile.</translation>
    </message>
    <message>
        <source>%1 (main speedometer)</source>
        <translation>%1 (Haupttacho)</translation>
    </message>
    <message>
        <source>%1 (gauge: %2)</source>
        <extracomment>%1 the actual speed, %2 the whole figure of the main window&apos;s actual-speed readout</extracomment>
        <translation>%1 (Anzeige: %2)</translation>
    </message>
    <message>
        <source>When the odometer reads %1 miles, the vehicle has gone %2 miles (%3)</source>
        <translation>Zeigt der Wegstreckenzähler %1 Meilen, beträgt die tatsächlich gefahrene Strecke %2 Meilen (%3)</translation>
    </message>
    <message>
        <source>When the odometer reads %1 km, the vehicle has gone %2 km (%3)</source>
        <translation>Zeigt der Wegstreckenzähler %1 km, beträgt die tatsächlich gefahrene Strecke %2 km (%3)</translation>
    </message>
    <message>
        <source>Correction factor (new ÷ original diameter): %1.</source>
        <translation>Korrekturfaktor (neuer ÷ originaler Durchmesser): %1.</translation>
    </message>
    <message>
        <source>For a speedometer calibrator, the new tire turns %1 times a kilometre (%2 times a mile).</source>
        <translation>Für einen Tachokalibrator: der neue Reifen dreht sich %1 Mal pro Kilometer (%2 Mal pro Meile).</translation>
    </message>
    <message>
        <source>For a speedometer calibrator, the new tire turns %1 times a mile (%2 times a kilometre).</source>
        <translation>Für einen Tachokalibrator: der neue Reifen dreht sich %1 Mal pro Meile (%2 Mal pro Kilometer).</translation>
    </message>
    <message>
        <source>No usable final drive ratio is given: the figures use %1.</source>
        <translation>Keine brauchbare Achsübersetzung angegeben: die Werte verwenden %1.</translation>
    </message>
    <message>
        <source>%1 is outside the usual range of %2 to %3.</source>
        <translation>%1 liegt außerhalb des üblichen Bereichs von %2 bis %3.</translation>
    </message>
    <message>
        <source>Speed and gearing (final drive %1, direct top gear)</source>
        <translation>Geschwindigkeit und Übersetzung (Achsübersetzung %1, direkter höchster Gang)</translation>
    </message>
    <message>
        <source>reads true</source>
        <translation>zeigt genau</translation>
    </message>
    <message>
        <source>reads %1% high</source>
        <extracomment>a speedometer&apos;s error, in percent</extracomment>
        <translation>zeigt %1 % zu viel</translation>
    </message>
    <message>
        <source>reads %1% low</source>
        <translation>zeigt %1 % zu wenig</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <extracomment>engine speed, revolutions per minute</extracomment>
        <translation>%1 U/min</translation>
    </message>
    <message>
        <source>Final drive that restores the original engine speed on the new tires: %1</source>
        <translation>Achsübersetzung, die die ursprüngliche Motordrehzahl auf den neuen Reifen wiederherstellt: %1</translation>
    </message>
    <message>
        <source>Nearest common ring-and-pinion ratios (engine speed at %1 km/h; the error of a speedometer driven from the transmission):</source>
        <translation>Nächstliegende gängige Tellerrad-/Kegelrad-Übersetzungen (Motordrehzahl bei %1 km/h; die Abweichung eines vom Getriebe angetriebenen Tachos):</translation>
    </message>
    <message>
        <source>Nearest common ring-and-pinion ratios (engine speed at %1 mph; the error of a speedometer driven from the transmission):</source>
        <translation>Nächstliegende gängige Tellerrad-/Kegelrad-Übersetzungen (Motordrehzahl bei %1 mph; die Abweichung eines vom Getriebe angetriebenen Tachos):</translation>
    </message>
    <message>
        <source>%1: %2 at %3, speedometer %4</source>
        <extracomment>%1 a final drive ratio, %2 the engine speed, %3 the road speed, %4 the speedometer&apos;s error (&quot;reads 2.0% high&quot;)</extracomment>
        <translation>%1: %2 bei %3, Tacho %4</translation>
    </message>
    <message>
        <source>Caution: the circumferences differ by %1, more than 1/4 inch (6.35 mm). Four-wheel and all-wheel drive vehicles need all four tires replaced together.</source>
        <translation>Achtung: die Abrollumfänge unterscheiden sich um %1, mehr als 1/4 Zoll (6,35 mm). Bei Fahrzeugen mit Allrad- oder Vierradantrieb müssen alle vier Reifen gemeinsam ersetzt werden.</translation>
    </message>
    <message>
        <source>The circumferences differ by %1, within 1/4 inch (6.35 mm).</source>
        <translation>Die Abrollumfänge unterscheiden sich um %1, also innerhalb von 1/4 Zoll (6,35 mm).</translation>
    </message>
    <message>
        <source>%1: %2 kg / %3 lb</source>
        <extracomment>a load index and what it carries</extracomment>
        <translation>%1: %2 kg / %3 lb</translation>
    </message>
    <message>
        <source>%1: %2 km/h / %3 mph</source>
        <extracomment>a speed symbol and its speed</extracomment>
        <translation>%1: %2 km/h / %3 mph</translation>
    </message>
    <message>
        <source>Choose the load index and speed symbol of both tires for the check.</source>
        <translation>Lastindex und Geschwindigkeitssymbol beider Reifen für die Prüfung wählen.</translation>
    </message>
    <message>
        <source>as a passenger tire replacing a light-truck tire, the new tire carries %1 kg / %2 = %3 kg (%4 lb)</source>
        <translation>als PKW-Reifen anstelle eines LLKW-Reifens trägt der neue Reifen %1 kg / %2 = %3 kg (%4 lb)</translation>
    </message>
    <message>
        <source>the new tire carries %1 kg (%2 lb)</source>
        <translation>der neue Reifen trägt %1 kg (%2 lb)</translation>
    </message>
    <message>
        <source>Load: %1, the original %2 kg (%3 lb): enough.</source>
        <extracomment>%1 what the new tire carries, %2 and %3 what the original carries</extracomment>
        <translation>Last: %1, der Originalreifen %2 kg (%3 lb): ausreichend.</translation>
    </message>
    <message>
        <source>Load: %1, the original %2 kg (%3 lb): not enough.</source>
        <translation>Last: %1, der Originalreifen %2 kg (%3 lb): nicht ausreichend.</translation>
    </message>
    <message>
        <source>%1 (%2 km/h, %3 mph)</source>
        <extracomment>a speed symbol and its speed</extracomment>
        <translation>%1 (%2 km/h, %3 mph)</translation>
    </message>
    <message>
        <source>Speed: the new tire %1, the original %2: enough.</source>
        <translation>Geschwindigkeit: der neue Reifen %1, der Originalreifen %2: ausreichend.</translation>
    </message>
    <message>
        <source>Speed: the new tire %1, the original %2: not enough.</source>
        <translation>Geschwindigkeit: der neue Reifen %1, der Originalreifen %2: nicht ausreichend.</translation>
    </message>
    <message>
        <source>The new tire&apos;s load and speed ratings are equal to or greater than the original&apos;s.</source>
        <translation>Last- und Geschwindigkeitsindex des neuen Reifens sind gleich oder höher als beim Originalreifen.</translation>
    </message>
    <message>
        <source>The new tire&apos;s ratings are below the original&apos;s: it is not a suitable replacement.</source>
        <translation>Die Indizes des neuen Reifens liegen unter denen des Originalreifens: er ist kein geeigneter Ersatz.</translation>
    </message>
    <message>
        <source>%1 gears are given; a transmission has at most %2</source>
        <translation>%1 Gänge angegeben; ein Getriebe hat höchstens %2</translation>
    </message>
    <message>
        <source>gear %1, &quot;%2&quot;, is not a ratio such as 4.17</source>
        <translation>Gang %1, &quot;%2&quot;, ist keine Übersetzung wie 4.17</translation>
    </message>
    <message>
        <source>gear %1, %2, is outside %3 to %4</source>
        <translation>Gang %1, %2, liegt außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>low range &quot;%1&quot; is not a ratio from %2 to %3</source>
        <translation>Geländeuntersetzung &quot;%1&quot; ist keine Übersetzung von %2 bis %3</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>a gear, as in &quot;In sixth gear at 70 mph&quot;</extracomment>
        <translation>erster</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweiter</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritter</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierter</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fünfter</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sechster</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>siebter</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>achter</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>neunter</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>zehnter</translation>
    </message>
    <message>
        <source>%1st</source>
        <extracomment>a gear&apos;s number as an ordinal: 1st, 2nd, 3rd, 4th (each language&apos;s own endings)</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>rpm at %1 %2</source>
        <extracomment>a column: engine speed at a road speed (%1 the number, %2 its unit)</extracomment>
        <translation>U/min bei %1 %2</translation>
    </message>
    <message>
        <source>%1 at %2 rpm</source>
        <extracomment>a column: road speed (%1 its unit) at an engine speed</extracomment>
        <translation>%1 bei %2 U/min</translation>
    </message>
    <message>
        <source> × low range %1</source>
        <extracomment>a factor of the crawl ratio, after &quot;first gear&quot;</extracomment>
        <translation> × Geländeuntersetzung %1</translation>
    </message>
    <message>
        <source>Crawl ratio (first gear%1 × final drive): %2 on the original tires</source>
        <extracomment>%1 nothing or &quot; × low range 2.72&quot;</extracomment>
        <translation>Kriechübersetzung (erster Gang%1 × Achsübersetzung): %2 auf den Originalreifen</translation>
    </message>
    <message>
        <source>, %1 on the new, referred to the original size (%2%)</source>
        <extracomment>follows &quot;Crawl ratio (...): 42.31 on the original tires&quot;</extracomment>
        <translation>, %1 auf den neuen, auf die Originalgröße umgerechnet (%2 %)</translation>
    </message>
    <message>
        <source>In %1 gear at %2 %3: %4 rpm on the original tires, %5 on the new.</source>
        <extracomment>%1 the gear&apos;s word (&quot;sixth&quot;), %2 and %3 the road speed and its unit</extracomment>
        <translation>Im höchsten Gang (%1) bei %2 %3: %4 U/min auf den Originalreifen, %5 auf den neuen.</translation>
    </message>
    <message>
        <source>At an indicated %1 %2 the new tires travel at %3 %2 (%4 %2).</source>
        <extracomment>%1 the indicated speed, %2 its unit, %3 the actual speed, %4 the difference</extracomment>
        <translation>Bei angezeigten %1 %2 fahren die neuen Reifen %3 %2 (%4 %2).</translation>
    </message>
    <message>
        <source>4-speed automatic with overdrive</source>
        <translation>4-Gang-Automatik mit Overdrive</translation>
    </message>
    <message>
        <source>5-speed manual</source>
        <translation>5-Gang-Schaltgetriebe</translation>
    </message>
    <message>
        <source>6-speed manual</source>
        <translation>6-Gang-Schaltgetriebe</translation>
    </message>
    <message>
        <source>6-speed automatic</source>
        <translation>6-Gang-Automatik</translation>
    </message>
    <message>
        <source>8-speed automatic</source>
        <translation>8-Gang-Automatik</translation>
    </message>
    <message>
        <source>10-speed automatic</source>
        <translation>10-Gang-Automatik</translation>
    </message>
    <message>
        <source>%1 (gauge: %2 km/h)</source>
        <extracomment>%1 the actual speed, %2 the whole figure of the main window&apos;s actual-speed readout, in km/h</extracomment>
        <translation>%1 (Anzeige: %2 km/h)</translation>
    </message>
    <message>
        <source>%1: above %2 km/h / above %3 mph</source>
        <extracomment>the speed symbol (Y) and its speed, which has no upper end</extracomment>
        <translation>%1: über %2 km/h / über %3 mph</translation>
    </message>
    <message>
        <source>%1 (above %2 km/h, above %3 mph)</source>
        <extracomment>the speed symbol (Y) and its speed, which has no upper end</extracomment>
        <translation>%1 (über %2 km/h, über %3 mph)</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Tread Width</source>
        <translation>Profilbreite</translation>
    </message>
    <message>
        <source>Section Width</source>
        <translation>Reifenbreite</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>the first of two lines beside the section height&apos;s arrow: &quot;Section&quot; over &quot;Height&quot;</extracomment>
        <translation>Flanken-</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>the second of two lines beside the section height&apos;s arrow: &quot;Section&quot; over &quot;Height&quot;</extracomment>
        <translation>höhe</translation>
    </message>
    <message>
        <source>Rim Width</source>
        <translation>Felgenbreite</translation>
    </message>
    <message>
        <source>Rim Diameter</source>
        <translation>Felgendurchmesser</translation>
    </message>
    <message>
        <source>Tire Diameter</source>
        <translation>Außendurchmesser</translation>
    </message>
</context>
<context>
    <name>Equivalents</name>
    <message>
        <source>metric sizes only</source>
        <translation>nur metrische Größen</translation>
    </message>
    <message>
        <source>flotation sizes only</source>
        <translation>nur Flotation-Größen</translation>
    </message>
    <message>
        <source>rims of %1 inches</source>
        <translation>Felgen mit %1 Zoll</translation>
    </message>
    <message>
        <source>section widths within %1% of the original&apos;s</source>
        <translation>Reifenbreiten höchstens %1 % von der des Originals entfernt</translation>
    </message>
    <message>
        <source>larger diameters only</source>
        <translation>nur größere Durchmesser</translation>
    </message>
    <message>
        <source>smaller diameters only</source>
        <translation>nur kleinere Durchmesser</translation>
    </message>
    <message>
        <source>sizes not made included</source>
        <translation>nicht gefertigte Größen eingeschlossen</translation>
    </message>
    <message>
        <source>Sizes within %1% of the overall diameter of %2 (%3 mm, %4)</source>
        <translation>Größen innerhalb %1 % vom Außendurchmesser von %2 (%3 mm, %4)</translation>
    </message>
    <message>
        <source>Sizes within %1% of the overall diameter of %2 (%3, %4 mm)</source>
        <translation>Größen innerhalb %1 % vom Außendurchmesser von %2 (%3, %4 mm)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Section width</source>
        <translation>Reifenbreite</translation>
    </message>
    <message>
        <source>At 100 km/h indicated</source>
        <translation>Bei 100 km/h angezeigt</translation>
    </message>
    <message>
        <source>At 60 mph indicated</source>
        <translation>Bei 60 mph angezeigt</translation>
    </message>
    <message>
        <source>No size is narrower than the original.</source>
        <translation>Keine Größe ist schmaler als das Original.</translation>
    </message>
    <message>
        <source>No size has the original&apos;s section width.</source>
        <translation>Keine Größe hat die Reifenbreite des Originals.</translation>
    </message>
    <message>
        <source>No size is wider than the original.</source>
        <translation>Keine Größe ist breiter als das Original.</translation>
    </message>
    <message>
        <source>Width change within</source>
        <translation>Breitenänderung bis</translation>
    </message>
    <message>
        <source>No size is within ±%1 % of the original&apos;s section width. Widen &quot;Width change within&quot;.</source>
        <translation>Keine Größe liegt innerhalb ±%1 % der Reifenbreite des Originals. „Breitenänderung bis“ erhöhen.</translation>
    </message>
    <message>
        <source> Set &quot;Section width&quot; to All.</source>
        <translation> „Reifenbreite“ auf Alle stellen.</translation>
    </message>
    <message>
        <source>No size is larger in diameter than the original.</source>
        <translation>Keine Größe hat einen größeren Durchmesser als das Original.</translation>
    </message>
    <message>
        <source>No size is smaller in diameter than the original.</source>
        <translation>Keine Größe hat einen kleineren Durchmesser als das Original.</translation>
    </message>
    <message>
        <source> Set &quot;Diameter&quot; to Either.</source>
        <translation> „Durchmesser“ auf Beliebig stellen.</translation>
    </message>
    <message>
        <source>Rim</source>
        <translation>Felge</translation>
    </message>
    <message>
        <source>No size fits a %1-inch rim.</source>
        <translation>Keine Größe passt auf eine %1-Zoll-Felge.</translation>
    </message>
    <message>
        <source>No size fits rims of %1 inches.</source>
        <translation>Keine Größe passt auf Felgen mit %1 Zoll.</translation>
    </message>
    <message>
        <source> Set &quot;Rim&quot; to All rims.</source>
        <translation> „Felge“ auf Alle Felgen stellen.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>No metric size.</source>
        <translation>Keine metrische Größe.</translation>
    </message>
    <message>
        <source>No flotation size.</source>
        <translation>Keine Flotation-Größe.</translation>
    </message>
    <message>
        <source> Set &quot;Kind&quot; to All.</source>
        <translation> „Art“ auf Alle stellen.</translation>
    </message>
    <message>
        <source>Include sizes not made</source>
        <translation>Auch nicht gefertigte Größen</translation>
    </message>
    <message>
        <source>No size that makers list meets the filters. Tick &quot;Include sizes not made&quot;.</source>
        <translation>Keine von Herstellern geführte Größe erfüllt die Filter. „Auch nicht gefertigte Größen“ ankreuzen.</translation>
    </message>
    <message>
        <source>Within</source>
        <translation>Innerhalb</translation>
    </message>
    <message>
        <source>No size is within %1 % of the original&apos;s diameter. Raise &quot;Within&quot;.</source>
        <translation>Keine Größe liegt innerhalb %1 % vom Durchmesser des Originals. „Innerhalb“ erhöhen.</translation>
    </message>
    <message>
        <source>No size can be compared: the original size&apos;s section width is not known.</source>
        <translation>Keine Größe kann verglichen werden: die Reifenbreite der Originalgröße ist nicht bekannt.</translation>
    </message>
    <message>
        <source>No size meets these filters together. Loosen %1 and %2.</source>
        <translation>Keine Größe erfüllt diese Filter zusammen. %1 und %2 lockern.</translation>
    </message>
    <message>
        <source>No size is within %1 % of the original&apos;s diameter.</source>
        <translation>Keine Größe liegt innerhalb %1 % vom Durchmesser des Originals.</translation>
    </message>
</context>
<context>
    <name>Fitment</name>
    <message>
        <source>within the approved range</source>
        <extracomment>a rim width against the range the tire&apos;s maker approves</extracomment>
        <translation>im freigegebenen Bereich</translation>
    </message>
    <message>
        <source>narrower than approved</source>
        <translation>schmaler als freigegeben</translation>
    </message>
    <message>
        <source>wider than approved</source>
        <translation>breiter als freigegeben</translation>
    </message>
    <message>
        <source>-%1 to +%1 mm</source>
        <extracomment>the offsets a narrow rim takes, in millimetres</extracomment>
        <translation>-%1 bis +%1 mm</translation>
    </message>
    <message>
        <source>-100 to +100 mm</source>
        <translation>-100 bis +100 mm</translation>
    </message>
    <message>
        <source>%1 to %2 mm</source>
        <extracomment>the backspacings a wheel may have, in millimetres</extracomment>
        <translation>%1 bis %2 mm</translation>
    </message>
    <message>
        <source>%1 to %2 inches</source>
        <extracomment>the backspacings a wheel may have, in inches</extracomment>
        <translation>%1 bis %2 Zoll</translation>
    </message>
    <message>
        <source>%1 is not a wheel; write it as 7x15+35, 7Jx15 ET35 or 15x7 +35 (width and diameter in inches, offset in mm)</source>
        <translation>%1 ist kein Rad; schreiben Sie es als 7x15+35, 7Jx15 ET35 oder 15x7 +35 (Breite und Durchmesser in Zoll, Einpresstiefe in mm)</translation>
    </message>
    <message>
        <source>%1 has no offset; give it signed or after ET, as in 7x15+35, 7x15 ET0 or 17x9-12</source>
        <translation>%1 hat keine Einpresstiefe; mit Vorzeichen oder nach ET angeben, etwa 7x15+35, 7x15 ET0 oder 17x9-12</translation>
    </message>
    <message>
        <source>%1 does not fit the tire: its diameter must be the tire&apos;s rim diameter, %2 inches</source>
        <translation>%1 passt nicht zum Reifen: sein Durchmesser muss dem Felgendurchmesser des Reifens entsprechen, %2 Zoll</translation>
    </message>
    <message>
        <source>%1: the rim width %2 is not one of %3</source>
        <translation>%1: die Felgenbreite %2 liegt nicht im Bereich %3</translation>
    </message>
    <message>
        <source>%1: the offset %2 mm is outside %3</source>
        <translation>%1: die Einpresstiefe %2 mm liegt außerhalb von %3</translation>
    </message>
    <message>
        <source>%1: the offset %2 mm would put the mounting face outside the wheel; a %3-inch rim takes %4</source>
        <translation>%1: mit der Einpresstiefe %2 mm läge die Anlagefläche außerhalb des Rads; eine %3 Zoll breite Felge erlaubt %4</translation>
    </message>
    <message>
        <source>%1 in (%2 mm)</source>
        <extracomment>a rim width in inches and in millimetres</extracomment>
        <translation>%1 in (%2 mm)</translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>a rim width in inches</extracomment>
        <translation>%1 in</translation>
    </message>
    <message>
        <source>%1 to %2 in (%3 to %4 mm)</source>
        <extracomment>the approved rim widths, in inches and in millimetres</extracomment>
        <translation>%1 bis %2 in (%3 bis %4 mm)</translation>
    </message>
    <message>
        <source>%1 to %2 in</source>
        <extracomment>the approved rim widths, in inches</extracomment>
        <translation>%1 bis %2 in</translation>
    </message>
    <message>
        <source>%1 mm (%2 in)</source>
        <extracomment>a length in millimetres and in inches</extracomment>
        <translation>%1 mm (%2 in)</translation>
    </message>
    <message>
        <source>inner %1</source>
        <extracomment>the picture&apos;s mark of the inner sidewall&apos;s move: &quot;inner +7.0 mm (+0.28 in)&quot;</extracomment>
        <translation>innen %1</translation>
    </message>
    <message>
        <source>outer %1</source>
        <extracomment>the picture&apos;s mark of the outer sidewall&apos;s move: &quot;outer +17.0 mm (+0.67 in)&quot;</extracomment>
        <translation>außen %1</translation>
    </message>
    <message>
        <source>Wheels and fitment</source>
        <translation>Räder und Passform</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the column of the original tire and wheel</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>the column of the new tire and wheel</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>the column of the change from the original to the new</extracomment>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Measuring rim</source>
        <translation>Messfelge</translation>
    </message>
    <message>
        <source>Approved rim widths</source>
        <translation>Freigegebene Felgenbreiten</translation>
    </message>
    <message>
        <source>This rim width</source>
        <translation>Diese Felgenbreite</translation>
    </message>
    <message>
        <source>Backspacing</source>
        <extracomment>from the hub mounting face to the wheel&apos;s inner edge</extracomment>
        <translation>Rückversatz</translation>
    </message>
    <message>
        <source>Front spacing</source>
        <extracomment>from the hub mounting face to the wheel&apos;s outer edge</extracomment>
        <translation>Frontversatz</translation>
    </message>
    <message>
        <source>Section width on this rim</source>
        <translation>Reifenbreite auf dieser Felge</translation>
    </message>
    <message>
        <source>Inner sidewall from the mounting face</source>
        <translation>Innere Flanke ab Anlagefläche</translation>
    </message>
    <message>
        <source>Outer sidewall from the mounting face</source>
        <translation>Äußere Flanke ab Anlagefläche</translation>
    </message>
    <message>
        <source>Closer to the suspension by</source>
        <translation>Näher an der Radaufhängung um</translation>
    </message>
    <message>
        <source>Further out toward the fender by</source>
        <translation>Weiter außen zum Kotflügel hin um</translation>
    </message>
    <message>
        <source>Track width</source>
        <translation>Spurweite</translation>
    </message>
    <message>
        <source>Scrub radius</source>
        <translation>Lenkrollradius</translation>
    </message>
    <message>
        <source>The approved rim widths are this program&apos;s approximation of the makers&apos; tables; the tire maker&apos;s data book decides.</source>
        <translation>Die freigegebenen Felgenbreiten sind eine Näherung dieses Programms an die Tabellen der Hersteller; maßgeblich ist das Datenbuch des Reifenherstellers.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>mounting face</source>
        <extracomment>the picture&apos;s mark of the hub mounting face</extracomment>
        <translation>Anlagefläche</translation>
    </message>
    <message>
        <source>← suspension</source>
        <extracomment>the picture&apos;s direction toward the vehicle&apos;s suspension, arrow pointing left</extracomment>
        <translation>← Radaufhängung</translation>
    </message>
    <message>
        <source>fender →</source>
        <extracomment>the picture&apos;s direction toward the fender, arrow pointing right</extracomment>
        <translation>Kotflügel →</translation>
    </message>
    <message>
        <source>original</source>
        <extracomment>the picture&apos;s legend: the original assembly, drawn as an outline</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>the picture&apos;s legend: the new assembly, filled</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Enter a rim width and an offset</source>
        <translation>Felgenbreite und Einpresstiefe eingeben</translation>
    </message>
    <message>
        <source>Positions are measured from the hub mounting face; a positive change is closer to the suspension on the inner side (the inner sidewall, the backspacing) and further out toward the fender on the outer side (the outer sidewall, the front spacing).</source>
        <translation>Positionen werden ab der Anlagefläche an der Nabe gemessen; eine positive Änderung liegt innen (innere Flanke, Rückversatz) näher an der Radaufhängung und außen (äußere Flanke, Frontversatz) weiter zum Kotflügel hin.</translation>
    </message>
    <message>
        <source>%1 to %2 inches in steps of %3</source>
        <extracomment>the rim widths a wheel may have: &quot;3.5 to 17 inches in steps of 0.5&quot;</extracomment>
        <translation>%1 bis %2 Zoll in Schritten von %3</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>an offset in millimetres: &quot;+33.0 mm&quot;</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>none on this rim width</source>
        <extracomment>no wheel of the new rim width has the offset that keeps the inner sidewall in place</extracomment>
        <translation>mit dieser Breite keiner</translation>
    </message>
    <message>
        <source>Backspacing, same inner clearance</source>
        <extracomment>the row of the new wheel&apos;s backspacing that keeps the inner sidewall where the original&apos;s is</extracomment>
        <translation>Rückversatz: innen wie bisher</translation>
    </message>
    <message>
        <source>Offset, same inner clearance</source>
        <extracomment>the row of the new wheel&apos;s offset that keeps the inner sidewall where the original&apos;s is</extracomment>
        <translation>Einpresstiefe: innen wie bisher</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>ORIGINAL SIZE</source>
        <translation>ORIG. GRÖSSE</translation>
    </message>
    <message>
        <source>NEW SIZE</source>
        <translation>NEUE GRÖSSE</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <extracomment>the change from the original to the new size</extracomment>
        <translation>DIFF.</translation>
    </message>
    <message>
        <source>EXTRA CLEARANCE EACH SIDE</source>
        <translation>MEHR FREIGANG JE SEITE</translation>
    </message>
    <message>
        <source>Tire Diameter</source>
        <translation>Außendurchm.</translation>
    </message>
    <message>
        <source>Section Width</source>
        <translation>Reifenbreite</translation>
    </message>
    <message>
        <source>Tread Width</source>
        <translation>Profilbreite</translation>
    </message>
    <message>
        <source>Section Height</source>
        <translation>Flankenhöhe</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Rimwise Version %1.%2  Build %3</source>
        <extracomment>%1.%2 is the version, %3 the build number</extracomment>
        <translation>Rimwise Version %1.%2  Build %3</translation>
    </message>
    <message>
        <source>Tire dimensions are based on Tire And Rim Association Standards where applicable.  </source>
        <translation>Die Reifenmaße beruhen, wo anwendbar, auf den Normen der Tire and Rim Association.  </translation>
    </message>
    <message>
        <source>Not all sizes that can be manually entered exist as tires.  </source>
        <translation>Nicht alle Größen, die sich von Hand eingeben lassen, gibt es als Reifen.  </translation>
    </message>
    <message>
        <source>Rimwise cannot take into account all factors -- you must verify all fitments are proper.  </source>
        <translation>Rimwise kann nicht alle Faktoren berücksichtigen -- Sie müssen die korrekte Passform selbst prüfen.  </translation>
    </message>
    <message>
        <source>All sizes, dimensions, and calculations are APPROXIMATE.</source>
        <translation>Alle Größen, Maße und Berechnungen sind NÄHERUNGSWERTE.</translation>
    </message>
    <message>
        <source>Limited support for this Freeware is available via email ONLY at: %1</source>
        <extracomment>%1 is the support e-mail address</extracomment>
        <translation>Eingeschränkte Unterstützung für diese Freeware gibt es NUR per E-Mail an: %1</translation>
    </message>
    <message>
        <source>Try our LugLedger torque log!</source>
        <translation>LugLedger: Ihr Drehmoment-Log!</translation>
    </message>
</context>
<context>
    <name>Rimwise::CandidatesWindow</name>
    <message>
        <source>Candidate sizes for the vehicle, side by side</source>
        <translation>Kandidatengrößen für das Fahrzeug im Vergleich</translation>
    </message>
    <message>
        <source>Candidates</source>
        <translation>Kandidaten</translation>
    </message>
    <message>
        <source>Rimwise - Candidates</source>
        <translation>Rimwise – Kandidaten</translation>
    </message>
    <message>
        <source>A name for the vehicle, kept in its file</source>
        <translation>Ein Name für das Fahrzeug, in seiner Datei gespeichert</translation>
    </message>
    <message>
        <source>Vehicle name</source>
        <translation>Fahrzeugname</translation>
    </message>
    <message>
        <source>The original and each candidate; Enter chooses a candidate, Delete removes it</source>
        <translation>Die Originalgröße und jeder Kandidat; Enter wählt einen Kandidaten, Entf entfernt ihn</translation>
    </message>
    <message>
        <source>Candidates table</source>
        <translation>Kandidatentabelle</translation>
    </message>
    <message>
        <source>A size to add, as written on the sidewall or in a listing, such as LT285/70R17 121/118S; Enter adds it</source>
        <translation>Eine hinzuzufügende Größe, wie auf der Reifenflanke oder in einem Angebot angegeben, z. B. LT285/70R17 121/118S; Enter fügt sie hinzu</translation>
    </message>
    <message>
        <source>Candidate size</source>
        <translation>Kandidatengröße</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Adds the size typed</source>
        <translation>Fügt die eingegebene Größe hinzu</translation>
    </message>
    <message>
        <source>Add typed size</source>
        <translation>Eingegebene Größe hinzufügen</translation>
    </message>
    <message>
        <source>Add the &amp;new size</source>
        <translation>&amp;Neue Größe hinzufügen</translation>
    </message>
    <message>
        <source>Adds the main window&apos;s new size to the candidates</source>
        <translation>Fügt die neue Größe des Hauptfensters den Kandidaten hinzu</translation>
    </message>
    <message>
        <source>Add the new size</source>
        <translation>Neue Größe hinzufügen</translation>
    </message>
    <message>
        <source>A note on the vehicle, kept in its file</source>
        <translation>Eine Notiz zum Fahrzeug, in seiner Datei gespeichert</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;Vehicle:</source>
        <translation>&amp;Fahrzeug:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>No&amp;tiz:</translation>
    </message>
    <message>
        <source>Remove candidate</source>
        <translation>Kandidat entfernen</translation>
    </message>
    <message>
        <source>Save vehicle</source>
        <translation>Fahrzeug speichern</translation>
    </message>
    <message>
        <source>Type a size to add it to the candidates</source>
        <translation>Eine Größe eingeben, um sie den Kandidaten hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>Rimwise::ComparisonGrid</name>
    <message>
        <source>Size comparison</source>
        <translation>Größenvergleich</translation>
    </message>
</context>
<context>
    <name>Rimwise::DetailsWindow</name>
    <message>
        <source>e.g. 612 mm or 24.1</source>
        <translation>z. B. 612 mm oder 24.1</translation>
    </message>
    <message>
        <source>e.g. 24.1 or 612 mm</source>
        <translation>z. B. 24.1 oder 612 mm</translation>
    </message>
    <message>
        <source>Engine speed at 90, 100 and 120 km/h on the original and the new tires</source>
        <translation>Motordrehzahl bei 90, 100 und 120 km/h auf den Original- und den neuen Reifen</translation>
    </message>
    <message>
        <source>Engine speed at 55, 65 and 75 mph on the original and the new tires</source>
        <translation>Motordrehzahl bei 55, 65 und 75 mph auf den Original- und den neuen Reifen</translation>
    </message>
    <message>
        <source>Speed and gearing details of the two sizes</source>
        <translation>Geschwindigkeit und Übersetzung der beiden Größen im Detail</translation>
    </message>
    <message>
        <source>Rimwise - Details</source>
        <translation>Rimwise – Details</translation>
    </message>
    <message>
        <source>Closes the details window</source>
        <translation>Schließt das Detailfenster</translation>
    </message>
    <message>
        <source>Dimensions and revolutions</source>
        <translation>Abmessungen und Umdrehungen</translation>
    </message>
    <message>
        <source>Overall diameter, circumference, revolutions, section width and sidewall height of the original and the new tire, and the change</source>
        <translation>Außendurchmesser, Abrollumfang, Umdrehungen, Reifenbreite und Flankenhöhe des Original- und des neuen Reifens sowie die Änderung</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Speedometer and actual speed</source>
        <translation>Tacho und tatsächliche Geschwindigkeit</translation>
    </message>
    <message>
        <source>What the speedometer shows against the actual speed on the new tires</source>
        <translation>Was der Tacho anzeigt, verglichen mit der tatsächlichen Geschwindigkeit auf den neuen Reifen</translation>
    </message>
    <message>
        <source>Speedometer shows</source>
        <translation>Tacho zeigt</translation>
    </message>
    <message>
        <source>Actual speed</source>
        <translation>Tatsächliche Geschwindigkeit</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Measured diameters</source>
        <translation>Gemessene Durchmesser</translation>
    </message>
    <message>
        <source>A measured overall diameter for each tire, used instead of the nominal one</source>
        <translation>Ein gemessener Außendurchmesser je Reifen, statt des Nennmaßes verwendet</translation>
    </message>
    <message>
        <source>Inches or millimetres, as typed; empty for the nominal size</source>
        <translation>Zoll oder Millimeter, wie eingegeben; leer für das Nennmaß</translation>
    </message>
    <message>
        <source>Measured diameter of the original tire</source>
        <translation>Gemessener Durchmesser des Originalreifens</translation>
    </message>
    <message>
        <source>Original tire:</source>
        <translation>Originalreifen:</translation>
    </message>
    <message>
        <source>Measured diameter of the new tire</source>
        <translation>Gemessener Durchmesser des neuen Reifens</translation>
    </message>
    <message>
        <source>New tire:</source>
        <translation>Neuer Reifen:</translation>
    </message>
    <message>
        <source>Odometer and calibration</source>
        <translation>Wegstreckenzähler und Kalibrierung</translation>
    </message>
    <message>
        <source>How far the odometer is off, and the speedometer calibrator&apos;s figures</source>
        <translation>Wie weit der Wegstreckenzähler abweicht, und die Werte für den Tachokalibrator</translation>
    </message>
    <message>
        <source>Gearing</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Engine speed on both tires and the final drive ratios that restore it</source>
        <translation>Motordrehzahl auf beiden Reifen und die Achsübersetzungen, die sie wiederherstellen</translation>
    </message>
    <message>
        <source>Taken from the main window&apos;s original ratio box; changing it here leaves the main window alone</source>
        <translation>Aus dem Feld für die Originalübersetzung im Hauptfenster übernommen; eine Änderung hier lässt das Hauptfenster unverändert</translation>
    </message>
    <message>
        <source>Final drive ratio</source>
        <translation>Achsübersetzung</translation>
    </message>
    <message>
        <source>Final drive ratio:</source>
        <translation>Achsübersetzung:</translation>
    </message>
    <message>
        <source>1.00 for a direct top gear, below 1 for an overdrive</source>
        <translation>1.00 für einen direkten höchsten Gang, unter 1 für einen Overdrive</translation>
    </message>
    <message>
        <source>Top gear ratio</source>
        <translation>Übersetzung des höchsten Gangs</translation>
    </message>
    <message>
        <source>Top gear (1.00 direct):</source>
        <translation>Höchster Gang (1.00 direkt):</translation>
    </message>
    <message>
        <source>Engine speed</source>
        <translation>Motordrehzahl</translation>
    </message>
    <message>
        <source>Original tires</source>
        <translation>Originalreifen</translation>
    </message>
    <message>
        <source>New tires</source>
        <translation>Neue Reifen</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Gänge</translation>
    </message>
    <message>
        <source>Engine speed in every gear on both tires, the crawl ratio, and charts</source>
        <translation>Motordrehzahl in jedem Gang auf beiden Reifen, die Kriechübersetzung und Diagramme</translation>
    </message>
    <message>
        <source>Typical ratios of a kind of transmission, to start from</source>
        <translation>Typische Übersetzungen einer Getriebeart als Ausgangspunkt</translation>
    </message>
    <message>
        <source>Typical transmissions</source>
        <translation>Typische Getriebe</translation>
    </message>
    <message>
        <source>Choose a typical transmission</source>
        <translation>Ein typisches Getriebe wählen</translation>
    </message>
    <message>
        <source>Start from:</source>
        <translation>Ausgehend von:</translation>
    </message>
    <message>
        <source>The ratio of each gear, first gear first, separated by blanks or commas</source>
        <translation>Die Übersetzung jedes Gangs, mit dem ersten Gang beginnend, getrennt durch Leerzeichen oder Kommas</translation>
    </message>
    <message>
        <source>Gear ratios</source>
        <translation>Gangübersetzungen</translation>
    </message>
    <message>
        <source>Gear ratios:</source>
        <translation>Gangübersetzungen:</translation>
    </message>
    <message>
        <source>The transfer case&apos;s low range, 1.00 to 5.00; empty for none</source>
        <translation>Die Geländeuntersetzung des Verteilergetriebes, 1.00 bis 5.00; leer für keine</translation>
    </message>
    <message>
        <source>Low range ratio</source>
        <translation>Geländeuntersetzung</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>no low range is typed</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Low range:</source>
        <translation>Geländeuntersetzung:</translation>
    </message>
    <message>
        <source>Every gear</source>
        <translation>Alle Gänge</translation>
    </message>
    <message>
        <source>Each gear&apos;s engine speed at road speeds and road speed at engine speeds, original tires / new tires</source>
        <translation>Motordrehzahl jedes Gangs bei Fahrgeschwindigkeiten und Fahrgeschwindigkeit bei Motordrehzahlen, Originalreifen / neue Reifen</translation>
    </message>
    <message>
        <source>Four-wheel and all-wheel drive</source>
        <translation>Allrad- und Vierradantrieb</translation>
    </message>
    <message>
        <source>Whether the two tires&apos; circumferences agree within 1/4 inch</source>
        <translation>Ob die Abrollumfänge der beiden Reifen auf 1/4 Zoll übereinstimmen</translation>
    </message>
    <message>
        <source>Load and speed ratings</source>
        <translation>Last- und Geschwindigkeitsindex</translation>
    </message>
    <message>
        <source>The load index and speed symbol of each tire and whether the new tire&apos;s are enough</source>
        <translation>Lastindex und Geschwindigkeitssymbol jedes Reifens und ob die des neuen Reifens ausreichen</translation>
    </message>
    <message>
        <source>Load index</source>
        <translation>Lastindex</translation>
    </message>
    <message>
        <source>Speed symbol</source>
        <translation>Geschwindigkeitssymbol</translation>
    </message>
    <message>
        <source>Original tire load index</source>
        <translation>Lastindex des Originalreifens</translation>
    </message>
    <message>
        <source>Original tire speed symbol</source>
        <translation>Geschwindigkeitssymbol des Originalreifens</translation>
    </message>
    <message>
        <source>New tire load index</source>
        <translation>Lastindex des neuen Reifens</translation>
    </message>
    <message>
        <source>New tire speed symbol</source>
        <translation>Geschwindigkeitssymbol des neuen Reifens</translation>
    </message>
    <message>
        <source>Speedometer against the actual speed on the new tires</source>
        <translation>Tacho, verglichen mit der tatsächlichen Geschwindigkeit auf den neuen Reifen</translation>
    </message>
</context>
<context>
    <name>Rimwise::EquivalentsModel</name>
    <message>
        <source>plus %1 percent</source>
        <translation>plus %1 Prozent</translation>
    </message>
    <message>
        <source>minus %1 percent</source>
        <translation>minus %1 Prozent</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 Zoll</translation>
    </message>
    <message>
        <source>%1 millimetres</source>
        <translation>%1 Millimeter</translation>
    </message>
    <message>
        <source>, more than 3 percent</source>
        <translation>, mehr als 3 Prozent</translation>
    </message>
    <message>
        <source>, more than 5 percent</source>
        <translation>, mehr als 5 Prozent</translation>
    </message>
    <message>
        <source>not given for a flotation size</source>
        <translation>bei einer Flotation-Größe nicht angegeben</translation>
    </message>
    <message>
        <source>%1 kilometres per hour</source>
        <translation>%1 Kilometer pro Stunde</translation>
    </message>
    <message>
        <source>%1 miles per hour</source>
        <translation>%1 Meilen pro Stunde</translation>
    </message>
    <message>
        <source>More than 5 % from the original&apos;s diameter</source>
        <translation>Mehr als 5 % vom Durchmesser der Originalgröße entfernt</translation>
    </message>
    <message>
        <source>More than 3 % from the original&apos;s diameter</source>
        <translation>Mehr als 3 % vom Durchmesser der Originalgröße entfernt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Section
width</source>
        <translation>Reifen-
breite</translation>
    </message>
    <message>
        <source>Width
change</source>
        <translation>Breiten-
änderung</translation>
    </message>
    <message>
        <source>Sidewall</source>
        <extracomment>the sidewall&apos;s height</extracomment>
        <translation>Flanke</translation>
    </message>
    <message>
        <source>At 100 km/h</source>
        <translation>Bei 100 km/h</translation>
    </message>
    <message>
        <source>At 60 mph</source>
        <translation>Bei 60 mph</translation>
    </message>
    <message>
        <source>The size, as the window&apos;s lists name it</source>
        <translation>Die Größe, wie die Listen des Fensters sie benennen</translation>
    </message>
    <message>
        <source>Overall diameter, millimetres and inches</source>
        <translation>Außendurchmesser, Millimeter und Zoll</translation>
    </message>
    <message>
        <source>Overall diameter, inches and millimetres</source>
        <translation>Außendurchmesser, Zoll und Millimeter</translation>
    </message>
    <message>
        <source>Change of overall diameter from the original, marked beyond 3 % and 5 % as in the main window&apos;s table; sorts closest first</source>
        <translation>Änderung des Außendurchmessers gegenüber dem Original, über 3 % und 5 % markiert wie in der Tabelle des Hauptfensters; sortiert die nächstliegenden zuerst</translation>
    </message>
    <message>
        <source>Section width, millimetres</source>
        <translation>Reifenbreite, Millimeter</translation>
    </message>
    <message>
        <source>Section width, inches</source>
        <translation>Reifenbreite, Zoll</translation>
    </message>
    <message>
        <source>Change of section width from the original</source>
        <translation>Änderung der Reifenbreite gegenüber dem Original</translation>
    </message>
    <message>
        <source>Sidewall height, millimetres; not given for flotation sizes</source>
        <translation>Flankenhöhe, Millimeter; bei Flotation-Größen nicht angegeben</translation>
    </message>
    <message>
        <source>Sidewall height, inches; not given for flotation sizes</source>
        <translation>Flankenhöhe, Zoll; bei Flotation-Größen nicht angegeben</translation>
    </message>
    <message>
        <source>The actual speed while the speedometer shows 100 km/h, to a tenth</source>
        <translation>Die tatsächliche Geschwindigkeit bei 100 km/h auf dem Tacho, auf ein Zehntel</translation>
    </message>
    <message>
        <source>The actual speed while the speedometer shows 60 mph, to a tenth</source>
        <translation>Die tatsächliche Geschwindigkeit bei 60 mph auf dem Tacho, auf ein Zehntel</translation>
    </message>
</context>
<context>
    <name>Rimwise::EquivalentsWindow</name>
    <message>
        <source>Sizes whose overall diameter is close to the original&apos;s</source>
        <translation>Größen, deren Außendurchmesser nahe an dem der Originalgröße liegt</translation>
    </message>
    <message>
        <source>Equivalent sizes</source>
        <translation>Gleichwertige Größen</translation>
    </message>
    <message>
        <source>Rimwise - Equivalent sizes</source>
        <translation>Rimwise – Gleichwertige Größen</translation>
    </message>
    <message>
        <source>The original size</source>
        <translation>Die Originalgröße</translation>
    </message>
    <message>
        <source>The largest change of overall diameter to list</source>
        <translation>Die größte aufzulistende Änderung des Außendurchmessers</translation>
    </message>
    <message>
        <source>Within percent of the original diameter</source>
        <translation>Höchstabweichung in Prozent vom Originaldurchmesser</translation>
    </message>
    <message>
        <source>List sizes larger or smaller in diameter than the original, or either</source>
        <translation>Größen mit größerem oder kleinerem Durchmesser als das Original auflisten, oder beides</translation>
    </message>
    <message>
        <source>Diameter beside the original</source>
        <translation>Durchmesser gegenüber dem Original</translation>
    </message>
    <message>
        <source>Either</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Larger or smaller overall diameter than the original; a size of exactly the original&apos;s diameter is listed under Either only</source>
        <translation>Größerer oder kleinerer Außendurchmesser als das Original; eine Größe mit genau dem Durchmesser des Originals steht nur unter Beliebig</translation>
    </message>
    <message>
        <source>List sizes whose section width is within this much of the original&apos;s</source>
        <translation>Größen auflisten, deren Reifenbreite höchstens so weit von der des Originals abweicht</translation>
    </message>
    <message>
        <source>Largest change of section width</source>
        <translation>Größte Änderung der Reifenbreite</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>The largest change of section width (the tire&apos;s measured width, as in the Section width column) from the original&apos;s, either way</source>
        <translation>Die größte Änderung der Reifenbreite (die gemessene Breite des Reifens, wie in der Spalte Reifenbreite) gegenüber der des Originals, in beide Richtungen</translation>
    </message>
    <message>
        <source>List sizes for every rim or for one rim diameter</source>
        <translation>Größen für alle Felgen oder für einen Felgendurchmesser auflisten</translation>
    </message>
    <message>
        <source>Rim diameter</source>
        <translation>Felgendurchmesser</translation>
    </message>
    <message>
        <source>All rims</source>
        <translation>Alle Felgen</translation>
    </message>
    <message>
        <source>List metric sizes, flotation sizes or both</source>
        <translation>Metrische Größen, Flotation-Größen oder beide auflisten</translation>
    </message>
    <message>
        <source>Kind of size</source>
        <translation>Art der Größe</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Flotation</source>
        <translation>Flotation</translation>
    </message>
    <message>
        <source>List every section width, or only narrower, the same or wider than the original</source>
        <translation>Alle Reifenbreiten auflisten oder nur schmalere, gleiche oder breitere als das Original</translation>
    </message>
    <message>
        <source>Section width beside the original</source>
        <translation>Reifenbreite gegenüber dem Original</translation>
    </message>
    <message>
        <source>Narrower</source>
        <translation>Schmaler</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>Breiter</translation>
    </message>
    <message>
        <source>Include sizes &amp;not made</source>
        <translation>Auch &amp;nicht gefertigte Größen</translation>
    </message>
    <message>
        <source>List every width, series and rim combination, also those no maker lists</source>
        <translation>Alle Kombinationen aus Breite, Querschnitt und Felge auflisten, auch die, die kein Hersteller führt</translation>
    </message>
    <message>
        <source>Include sizes not made</source>
        <translation>Auch nicht gefertigte Größen</translation>
    </message>
    <message>
        <source>How many sizes are listed</source>
        <translation>Wie viele Größen aufgelistet sind</translation>
    </message>
    <message>
        <source>Enter or a double-click makes the size the new size</source>
        <translation>Enter oder ein Doppelklick macht die Größe zur neuen Größe</translation>
    </message>
    <message>
        <source>Why no size is listed</source>
        <translation>Warum keine Größe aufgelistet ist</translation>
    </message>
    <message>
        <source>Wit&amp;hin</source>
        <translation>&amp;Innerhalb</translation>
    </message>
    <message>
        <source>&amp;Diameter</source>
        <translation>&amp;Durchmesser</translation>
    </message>
    <message>
        <source>Width &amp;change within</source>
        <translation>&amp;Breitenänderung bis</translation>
    </message>
    <message>
        <source>Section &amp;width</source>
        <translation>&amp;Reifenbreite</translation>
    </message>
    <message>
        <source>&amp;Rim</source>
        <translation>&amp;Felge</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Art</translation>
    </message>
    <message>
        <source>Add to candidates</source>
        <translation>Zu den Kandidaten hinzufügen</translation>
    </message>
    <message>
        <source>Original size %1%2, diameter %3</source>
        <translation>Originalgröße %1%2, Durchmesser %3</translation>
    </message>
    <message>
        <source> (traction tread)</source>
        <translation> (Traktionsprofil)</translation>
    </message>
    <message>
        <source>Original size unknown: no section width is known for it</source>
        <translation>Originalgröße unbekannt: für sie ist keine Reifenbreite bekannt</translation>
    </message>
    <message>
        <source>%1 %2 within %3 %</source>
        <extracomment>the count of sizes listed: &quot;12 sizes within 3 %&quot;</extracomment>
        <translation>%1 %2 innerhalb %3 %</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>sizes</source>
        <translation>Größen</translation>
    </message>
</context>
<context>
    <name>Rimwise::FitmentWindow</name>
    <message>
        <source>The wheels of the two tires, whether the rim widths suit them, and where the sidewalls move</source>
        <translation>Die Räder der beiden Reifen, ob die Felgenbreiten zu ihnen passen und wohin sich die Reifenflanken verschieben</translation>
    </message>
    <message>
        <source>Rimwise - Wheels and fitment</source>
        <translation>Rimwise – Räder und Passform</translation>
    </message>
    <message>
        <source>Rim width (in)</source>
        <translation>Felgenbreite (in)</translation>
    </message>
    <message>
        <source>Offset (mm)</source>
        <translation>Einpresstiefe (mm)</translation>
    </message>
    <message>
        <source>Backspacing (in)</source>
        <translation>Rückversatz (in)</translation>
    </message>
    <message>
        <source>&amp;Original wheel:</source>
        <translation>&amp;Originalrad:</translation>
    </message>
    <message>
        <source>Ne&amp;w wheel:</source>
        <translation>&amp;Neues Rad:</translation>
    </message>
    <message>
        <source>Measuring rim, approved rim widths, spacings and sidewall positions of the original and the new tire on their wheels, and the changes</source>
        <translation>Messfelge, freigegebene Felgenbreiten, Abstände und Flankenpositionen des Original- und des neuen Reifens auf ihren Rädern sowie die Änderungen</translation>
    </message>
    <message>
        <source>Fitment figures</source>
        <translation>Passform-Werte</translation>
    </message>
    <message>
        <source>Both assemblies in section seen from the front, the original as an outline and the new filled</source>
        <translation>Beide Rad-Reifen-Kombinationen im Schnitt von vorn, das Original als Umriss und das neue gefüllt</translation>
    </message>
    <message>
        <source>Fitment picture</source>
        <translation>Passform-Bild</translation>
    </message>
    <message>
        <source>Closes the wheels and fitment window</source>
        <translation>Schließt das Fenster Räder und Passform</translation>
    </message>
    <message>
        <source>Backspacing (mm)</source>
        <translation>Rückversatz (mm)</translation>
    </message>
    <message>
        <source>Millimetres from the mounting face to the wheel&apos;s inner edge; typing it sets the offset</source>
        <translation>Millimeter von der Anlagefläche bis zum inneren Felgenrand; eine Eingabe hier setzt die Einpresstiefe</translation>
    </message>
    <message>
        <source>Inches from the mounting face to the wheel&apos;s inner edge; typing it sets the offset</source>
        <translation>Zoll von der Anlagefläche bis zum inneren Felgenrand; eine Eingabe hier setzt die Einpresstiefe</translation>
    </message>
    <message>
        <source>Original rim width</source>
        <translation>Felgenbreite des Originalrads</translation>
    </message>
    <message>
        <source>New rim width</source>
        <translation>Felgenbreite des neuen Rads</translation>
    </message>
    <message>
        <source>Inches, %1</source>
        <extracomment>the rim width field&apos;s description: &quot;Inches, 3.5 to 17 inches in steps of 0.5&quot;</extracomment>
        <translation>Zoll, %1</translation>
    </message>
    <message>
        <source>Original offset</source>
        <translation>Einpresstiefe des Originalrads</translation>
    </message>
    <message>
        <source>New offset</source>
        <translation>Einpresstiefe des neuen Rads</translation>
    </message>
    <message>
        <source>Millimetres, %1, positive toward the street</source>
        <translation>Millimeter, %1, positiv in Richtung Straße</translation>
    </message>
    <message>
        <source>Original backspacing</source>
        <translation>Rückversatz des Originalrads</translation>
    </message>
    <message>
        <source>New backspacing</source>
        <translation>Rückversatz des neuen Rads</translation>
    </message>
    <message>
        <source>rim width %1</source>
        <extracomment>what a field takes: &quot;rim width 3.5 to 17 inches in steps of 0.5&quot;</extracomment>
        <translation>Felgenbreite %1</translation>
    </message>
    <message>
        <source>offset %1</source>
        <extracomment>what the offset field takes: &quot;offset -100 to +100 mm&quot;</extracomment>
        <translation>Einpresstiefe %1</translation>
    </message>
    <message>
        <source>offset %1 on this rim</source>
        <translation>Einpresstiefe %1 auf dieser Felge</translation>
    </message>
    <message>
        <source>backspacing %1</source>
        <extracomment>what the backspacing field takes: &quot;backspacing 0.31 to 8.19 inches&quot;</extracomment>
        <translation>Rückversatz %1</translation>
    </message>
    <message>
        <source>backspacing needs a rim width</source>
        <translation>Rückversatz erfordert eine Felgenbreite</translation>
    </message>
</context>
<context>
    <name>Rimwise::Form1</name>
    <message>
        <source>Indicated</source>
        <extracomment>a speedometer&apos;s caption: the speed the driver sees</extracomment>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Actual</source>
        <extracomment>a speedometer&apos;s caption: the speed the vehicle really travels</extracomment>
        <translation>Ist</translation>
    </message>
    <message>
        <source>RPM</source>
        <extracomment>the tachometers&apos; caption: revolutions per minute</extracomment>
        <translation>U/MIN</translation>
    </message>
    <message>
        <source>MPH</source>
        <extracomment>the speedometers&apos; unit on the dial: miles per hour</extracomment>
        <translation>MPH</translation>
    </message>
    <message>
        <source>x 1000</source>
        <extracomment>the tachometers&apos; unit on the dial: thousands of revolutions per minute</extracomment>
        <translation>x 1000</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>the menu of the MORE button, as a listener hears it</extracomment>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Speed and gearing details</source>
        <translation>Details zu Geschwindigkeit und Übersetzung</translation>
    </message>
    <message>
        <source>Wheels and fitment...</source>
        <translation>Räder und Passform...</translation>
    </message>
    <message>
        <source>Find equivalent sizes</source>
        <translation>Gleichwertige Größen suchen</translation>
    </message>
    <message>
        <source>Type sizes...</source>
        <translation>Größen eingeben...</translation>
    </message>
    <message>
        <source>Candidates...</source>
        <translation>Kandidaten...</translation>
    </message>
    <message>
        <source>Save vehicle...</source>
        <translation>Fahrzeug speichern...</translation>
    </message>
    <message>
        <source>Open vehicle...</source>
        <translation>Fahrzeug öffnen...</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Inches and mph</source>
        <translation>Zoll und mph</translation>
    </message>
    <message>
        <source>Millimetres and km/h</source>
        <translation>Millimeter und km/h</translation>
    </message>
    <message>
        <source>Paste a size</source>
        <translation>Größe einfügen</translation>
    </message>
    <message>
        <source>Copy comparison</source>
        <translation>Vergleich kopieren</translation>
    </message>
    <message>
        <source>Save comparison...</source>
        <translation>Vergleich speichern...</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Als PDF exportieren...</translation>
    </message>
    <message>
        <source>km/h</source>
        <extracomment>the unit of the actual-speed readout in metric units</extracomment>
        <translation>km/h</translation>
    </message>
    <message>
        <source>%1, km/h</source>
        <extracomment>the actual-speed readout&apos;s name for a listener in metric units; %1 is its usual name</extracomment>
        <translation>%1, km/h</translation>
    </message>
    <message>
        <source>Rimwise Version %1.%2</source>
        <extracomment>the main window&apos;s title; %1.%2 is the version</extracomment>
        <translation>Rimwise Version %1.%2</translation>
    </message>
    <message>
        <source>Size you entered for the Original tire</source>
        <translation>Von Ihnen eingegebene Größe des Originalreifens</translation>
    </message>
    <message>
        <source>Double Click Me!</source>
        <translation>Doppelklick!</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Wichtige Hinweise</translation>
    </message>
    <message>
        <source>Original size panel</source>
        <translation>Feld Originalgröße</translation>
    </message>
    <message>
        <source>New size panel</source>
        <translation>Feld neue Größe</translation>
    </message>
    <message>
        <source>Enter Original Size </source>
        <translation>Alte Größe wählen </translation>
    </message>
    <message>
        <source>Select New Size </source>
        <translation>Neue Größe wählen </translation>
    </message>
    <message>
        <source>Switch the original tire between passenger and light truck</source>
        <translation>Originalreifen zwischen PKW- und LLKW-Reifen umschalten</translation>
    </message>
    <message>
        <source>P, LT or FLT</source>
        <translation>P, LT oder FLT</translation>
    </message>
    <message>
        <source>Original tire: passenger</source>
        <translation>Originalreifen: PKW</translation>
    </message>
    <message>
        <source>Original tire: light truck</source>
        <translation>Originalreifen: LLKW</translation>
    </message>
    <message>
        <source>Original tire: flotation</source>
        <translation>Originalreifen: Flotation</translation>
    </message>
    <message>
        <source>New tire: passenger</source>
        <translation>Neuer Reifen: PKW</translation>
    </message>
    <message>
        <source>New tire: light truck</source>
        <translation>Neuer Reifen: LLKW</translation>
    </message>
    <message>
        <source>New tire: flotation</source>
        <translation>Neuer Reifen: Flotation</translation>
    </message>
    <message>
        <source>Tread</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Highway or traction</source>
        <translation>Straßen- oder Traktionsprofil</translation>
    </message>
    <message>
        <source>Original tread: highway</source>
        <translation>Originalprofil: Straße</translation>
    </message>
    <message>
        <source>Original tread: traction</source>
        <translation>Originalprofil: Traktion</translation>
    </message>
    <message>
        <source>Width of New Tire</source>
        <translation>Breite des neuen Reifens</translation>
    </message>
    <message>
        <source>Click to increase tire width</source>
        <translation>Klicken, um die Reifenbreite zu erhöhen</translation>
    </message>
    <message>
        <source>Click to decrease tire width</source>
        <translation>Klicken, um die Reifenbreite zu verringern</translation>
    </message>
    <message>
        <source>Series of New Tire</source>
        <translation>Querschnitt des neuen Reifens</translation>
    </message>
    <message>
        <source>Click to increase tire series</source>
        <translation>Klicken, um den Querschnitt zu erhöhen</translation>
    </message>
    <message>
        <source>Click to decrease tire series</source>
        <translation>Klicken, um den Querschnitt zu verringern</translation>
    </message>
    <message>
        <source>Wheel Diameter of New Tire</source>
        <translation>Felgendurchmesser des neuen Reifens</translation>
    </message>
    <message>
        <source>Click to increase wheel diameter</source>
        <translation>Klicken, um den Felgendurchmesser zu erhöhen</translation>
    </message>
    <message>
        <source>Click to decrease whell diameter</source>
        <translation>Klicken, um den Felgendurchmesser zu verringern</translation>
    </message>
    <message>
        <source>New tread: highway</source>
        <translation>Neues Profil: Straße</translation>
    </message>
    <message>
        <source>New tread: traction</source>
        <translation>Neues Profil: Traktion</translation>
    </message>
    <message>
        <source>Tire dimension diagram</source>
        <translation>Schema der Reifenmaße</translation>
    </message>
    <message>
        <source>Graph paper, 34 inches high</source>
        <translation>Millimeterpapier, 34 Zoll hoch</translation>
    </message>
    <message>
        <source>Graph paper, 28 inches high</source>
        <translation>Millimeterpapier, 28 Zoll hoch</translation>
    </message>
    <message>
        <source>Original wheel</source>
        <translation>Originalrad</translation>
    </message>
    <message>
        <source>Original tire from the side</source>
        <translation>Originalreifen von der Seite</translation>
    </message>
    <message>
        <source>Original tire from the front</source>
        <translation>Originalreifen von vorn</translation>
    </message>
    <message>
        <source>Original tread width</source>
        <translation>Profilbreite des Originalreifens</translation>
    </message>
    <message>
        <source>Size you selected to compare</source>
        <translation>Von Ihnen gewählte Vergleichsgröße</translation>
    </message>
    <message>
        <source>New wheel</source>
        <translation>Neues Rad</translation>
    </message>
    <message>
        <source>New tire from the side</source>
        <translation>Neuer Reifen von der Seite</translation>
    </message>
    <message>
        <source>New tire from the front</source>
        <translation>Neuer Reifen von vorn</translation>
    </message>
    <message>
        <source>New tread width</source>
        <translation>Profilbreite des neuen Reifens</translation>
    </message>
    <message>
        <source>SPEEDOMETER</source>
        <translation>TACHO</translation>
    </message>
    <message>
        <source>Indicated speed, miles per hour</source>
        <translation>Angezeigte Geschwindigkeit, Meilen pro Stunde</translation>
    </message>
    <message>
        <source>Speedometer corner</source>
        <translation>Tacho-Ecke</translation>
    </message>
    <message>
        <source>Click to increase speed</source>
        <translation>Klicken, um die Geschwindigkeit zu erhöhen</translation>
    </message>
    <message>
        <source>Click to decrease speed</source>
        <translation>Klicken, um die Geschwindigkeit zu verringern</translation>
    </message>
    <message>
        <source>Speed indicated for Original tire</source>
        <translation>Angezeigte Geschwindigkeit für den Originalreifen</translation>
    </message>
    <message>
        <source>Original engine speed, thousands of revolutions per minute</source>
        <translation>Motordrehzahl original, tausend Umdrehungen pro Minute</translation>
    </message>
    <message>
        <source>Enter Final Ratio</source>
        <translation>Achsübers.</translation>
    </message>
    <message>
        <source>ACTUAL SPEED</source>
        <translation>IST-TEMPO</translation>
    </message>
    <message>
        <source>Actual speed, miles per hour</source>
        <translation>Tatsächliche Geschwindigkeit, Meilen pro Stunde</translation>
    </message>
    <message>
        <source>Speed indicated for New tire</source>
        <translation>Angezeigte Geschwindigkeit für den neuen Reifen</translation>
    </message>
    <message>
        <source>New engine speed, thousands of revolutions per minute</source>
        <translation>Motordrehzahl neu, tausend Umdrehungen pro Minute</translation>
    </message>
    <message>
        <source>Click to exit</source>
        <translation>Klicken zum Beenden</translation>
    </message>
    <message>
        <source>More: details, equivalent sizes, copy, save, print</source>
        <translation>Mehr: Details, gleichwertige Größen, kopieren, speichern, drucken</translation>
    </message>
    <message>
        <source>About Rimwise</source>
        <translation>Über Rimwise</translation>
    </message>
    <message>
        <source>Ratio between the Original and New tire diameters</source>
        <translation>Verhältnis zwischen den Durchmessern von Original- und neuem Reifen</translation>
    </message>
    <message>
        <source>%1 Diameter</source>
        <extracomment>a picture&apos;s caption: the tire&apos;s overall diameter, as 24.21&quot; Diameter</extracomment>
        <translation>%1 Durchm.</translation>
    </message>
    <message>
        <source>%1 Crossection</source>
        <extracomment>a picture&apos;s caption: the tire&apos;s section width (its cross-section), as 7.68&quot; Crossection</extracomment>
        <translation>%1 Querschn.</translation>
    </message>
    <message>
        <source>%1 Tread</source>
        <extracomment>a picture&apos;s caption: the tread&apos;s width, as 6.14&quot; Tread</extracomment>
        <translation>%1 Lauffl.</translation>
    </message>
</context>
<context>
    <name>Rimwise::InfoDialog</name>
    <message>
        <source>Rimwise title</source>
        <translation>Rimwise-Titel</translation>
    </message>
    <message>
        <source>Rimwise logo</source>
        <translation>Rimwise-Logo</translation>
    </message>
    <message>
        <source>I Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Rimwise::LineChart</name>
    <message>
        <source>Save chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>a file dialog&apos;s filter; keep &quot;(*.png)&quot;</extracomment>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>a band&apos;s name and its range of values: &quot;Cruising range: 1,500 to 2,500 rpm&quot;</extracomment>
        <translation>%1: %2 bis %3</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Diagramm speichern...</translation>
    </message>
    <message>
        <source>The chart could not be written to %1.</source>
        <translation>Das Diagramm konnte nicht nach %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Rimwise::PickTire</name>
    <message>
        <source>Tire gallery</source>
        <translation>Reifengalerie</translation>
    </message>
    <message>
        <source>Tire style %1</source>
        <translation>Reifenstil %1</translation>
    </message>
    <message>
        <source>Tire style %1 front view</source>
        <translation>Reifenstil %1, Ansicht von vorn</translation>
    </message>
</context>
<context>
    <name>Rimwise::PickWheel</name>
    <message>
        <source>Wheel gallery</source>
        <translation>Rädergalerie</translation>
    </message>
    <message>
        <source>Wheel %1</source>
        <translation>Rad %1</translation>
    </message>
    <message>
        <source>Click Here!</source>
        <translation>Hier klicken!</translation>
    </message>
    <message>
        <source>Hidden face spot</source>
        <translation>Verstecktes Gesicht</translation>
    </message>
</context>
<context>
    <name>Rimwise::TypeSizes</name>
    <message>
        <source>The original and new sizes typed by name</source>
        <translation>Die Original- und die neue Größe, als Bezeichnung eingegeben</translation>
    </message>
    <message>
        <source>Rimwise - Type sizes</source>
        <translation>Rimwise – Größen eingeben</translation>
    </message>
    <message>
        <source>A size as written on the sidewall or in a listing, such as %1</source>
        <translation>Eine Größe, wie auf der Reifenflanke oder in einem Angebot angegeben, z. B. %1</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>; empty to leave the new side</source>
        <translation>; leer lassen, um die neue Seite nicht zu ändern</translation>
    </message>
    <message>
        <source>New size</source>
        <translation>Neue Größe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Original size:</source>
        <translation>&amp;Originalgröße:</translation>
    </message>
    <message>
        <source>&amp;New size:</source>
        <translation>&amp;Neue Größe:</translation>
    </message>
</context>
<context>
    <name>Rimwise::VehicleActions</name>
    <message>
        <source>Rimwise vehicles (*.%1);;All files (*)</source>
        <extracomment>the file dialogs&apos; filters; keep the patterns in brackets as they are</extracomment>
        <translation>Rimwise-Fahrzeuge (*.%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save vehicle</source>
        <translation>Fahrzeug speichern</translation>
    </message>
    <message>
        <source>Open vehicle</source>
        <translation>Fahrzeug öffnen</translation>
    </message>
    <message>
        <source>Recent vehicles</source>
        <translation>Zuletzt verwendete Fahrzeuge</translation>
    </message>
    <message>
        <source>The vehicle files used last</source>
        <translation>Die zuletzt verwendeten Fahrzeugdateien</translation>
    </message>
    <message>
        <source>Rimwise - Open vehicle</source>
        <translation>Rimwise – Fahrzeug öffnen</translation>
    </message>
    <message>
        <source>Rimwise - Save vehicle</source>
        <translation>Rimwise – Fahrzeug speichern</translation>
    </message>
    <message>
        <source>vehicle</source>
        <extracomment>the file name offered for a vehicle without a name</extracomment>
        <translation>Fahrzeug</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Print comparison</source>
        <translation>Vergleich drucken</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <extracomment>a file dialog&apos;s filter; keep the part in brackets as it is</extracomment>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <extracomment>a file dialog&apos;s filter; keep the part in brackets as it is</extracomment>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <extracomment>a file dialog&apos;s filter; keep the part in brackets as it is</extracomment>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Rimwise: %1 and %2</source>
        <extracomment>the printed or exported document&apos;s title: the two sizes compared</extracomment>
        <translation>Rimwise: %1 und %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <extracomment>%1 is the file, %2 the reason</extracomment>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Save comparison</source>
        <translation>Vergleich speichern</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>The comparison could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Der Vergleich konnte nicht auf %1 gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>EXIT</source>
        <extracomment>the word on the main window&apos;s small sign that ends the program, in capitals; a short word keeps its letters large</extracomment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>MORE</source>
        <extracomment>the word on the main window&apos;s sign that opens the menu of the other windows, in capitals; a short word keeps its letters large</extracomment>
        <translation>MEHR</translation>
    </message>
</context>
<context>
    <name>SizeData</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied or not a readable file</source>
        <translation>Zugriff verweigert oder keine lesbare Datei</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Type mismatch: a value is not a whole number</source>
        <translation>Typfehler: ein Wert ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Overflow: a value does not fit in 16 bits</source>
        <translation>Überlauf: ein Wert passt nicht in 16 Bit</translation>
    </message>
    <message>
        <source>No flotation sizes are listed</source>
        <translation>Keine Flotation-Größen aufgeführt</translation>
    </message>
    <message>
        <source>%1 file is corrupt - Error #1</source>
        <translation>Datei %1 ist beschädigt – Fehler Nr. 1</translation>
    </message>
    <message>
        <source>%1 file is corrupt - Error #2</source>
        <translation>Datei %1 ist beschädigt – Fehler Nr. 2</translation>
    </message>
    <message>
        <source>An error has occured reading file %1:<byte value="xd"/>%2</source>
        <translation>Fehler beim Lesen der Datei %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <extracomment>the title of the message box that says the size data cannot be read</extracomment>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
</context>
<context>
    <name>SizeName</name>
    <message>
        <source>195/60R15, P195/60R15, LT285/75R16, 285/75R16LT, 225/45ZR17 or 33x12.50R15LT</source>
        <translation>195/60R15, P195/60R15, LT285/75R16, 285/75R16LT, 225/45ZR17 oder 33x12.50R15LT</translation>
    </message>
    <message>
        <source>after the size come only a service description such as 91H or 112/109S, a load range (C, D, E or F, LRE, Load Range E, 10PR), marks such as XL, SL, RF, REINF, M+S or 3PMSF, and HWY or TRAC</source>
        <translation>nach der Größe folgen nur eine Betriebskennung wie 91H oder 112/109S, ein Lastbereich (C, D, E oder F, LRE, Load Range E, 10PR), Kennzeichen wie XL, SL, RF, REINF, M+S oder 3PMSF sowie HWY oder TRAC</translation>
    </message>
    <message>
        <source>Rimwise compares passenger (P), light-truck (LT) and flotation (33x12.50R15LT) sizes</source>
        <translation>Rimwise vergleicht PKW- (P), LLKW- (LT) und Flotation-Größen (33x12.50R15LT)</translation>
    </message>
    <message>
        <source>the end</source>
        <extracomment>what the size reader found: the end of the name</extracomment>
        <translation>Ende der Eingabe</translation>
    </message>
    <message>
        <source>expected a size such as %1</source>
        <translation>erwartet wird eine Größe wie %1</translation>
    </message>
    <message>
        <source>the width of a metric size is a whole number of millimetres, not %1</source>
        <translation>die Breite einer metrischen Größe ist eine ganze Zahl in Millimetern, nicht %1</translation>
    </message>
    <message>
        <source>expected the series (a whole number such as 60) after the /</source>
        <translation>nach dem / wird der Querschnitt erwartet (eine ganze Zahl wie 60)</translation>
    </message>
    <message>
        <source>expected R, ZR or - between the series and the rim diameter, found %1</source>
        <translation>zwischen Querschnitt und Felgendurchmesser wird R, ZR oder - erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>expected the width in inches (such as 12.50) after the x</source>
        <translation>nach dem x wird die Breite in Zoll erwartet (etwa 12.50)</translation>
    </message>
    <message>
        <source>expected R or - between the width and the rim diameter of a flotation size, found %1</source>
        <translation>zwischen Breite und Felgendurchmesser einer Flotation-Größe wird R oder - erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>expected / (as in 195/60R15) or x (as in 33x12.50R15LT) after %1</source>
        <translation>erwartet wird / (wie in 195/60R15) oder x (wie in 33x12.50R15LT) nach %1</translation>
    </message>
    <message>
        <source>expected the rim diameter in inches after R, ZR or -, found %1</source>
        <translation>nach R, ZR oder - wird der Felgendurchmesser in Zoll erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>a flotation size has no P, ST or T prefix; write it as %1x%2R%3LT</source>
        <translation>eine Flotation-Größe hat kein Präfix P, ST oder T; schreiben Sie sie als %1x%2R%3LT</translation>
    </message>
    <message>
        <source>a size cannot be both P (passenger) and LT (light truck)</source>
        <translation>eine Größe kann nicht zugleich P (PKW) und LT (LLKW) sein</translation>
    </message>
    <message>
        <source>a size cannot be both %1 and LT (light truck)</source>
        <translation>eine Größe kann nicht zugleich %1 und LT (LLKW) sein</translation>
    </message>
    <message>
        <source>ST (trailer)</source>
        <translation>ST (Anhänger)</translation>
    </message>
    <message>
        <source>T (temporary spare)</source>
        <translation>T (Notrad)</translation>
    </message>
    <message>
        <source>LT stands both before and after the size; write it once</source>
        <translation>LT steht vor und nach der Größe; nur einmal schreiben</translation>
    </message>
    <message>
        <source>unknown speed symbol %1 in %2; the speed symbols are L, M, N, P, Q, R, S, T, U, H, V, W, Y and (Y)</source>
        <translation>unbekanntes Geschwindigkeitssymbol %1 in %2; die Geschwindigkeitssymbole sind L, M, N, P, Q, R, S, T, U, H, V, W, Y und (Y)</translation>
    </message>
    <message>
        <source>load index %1 in %2 is not in the load table (%3 to %4)</source>
        <translation>Lastindex %1 in %2 steht nicht in der Lastindextabelle (%3 bis %4)</translation>
    </message>
    <message>
        <source>ply rating %1: the load ranges are C (6PR), D (8PR), E (10PR) and F (12PR)</source>
        <translation>PR-Zahl %1: die Lastbereiche sind C (6PR), D (8PR), E (10PR) und F (12PR)</translation>
    </message>
    <message>
        <source>the tread is given twice; write HWY or TRAC once</source>
        <translation>das Profil ist doppelt angegeben; HWY oder TRAC nur einmal schreiben</translation>
    </message>
    <message>
        <source>expected LOAD after EXTRA, as in Extra Load</source>
        <translation>nach EXTRA wird LOAD erwartet, wie in Extra Load</translation>
    </message>
    <message>
        <source>expected RANGE and a letter from C to F after LOAD, as in Load Range E</source>
        <translation>nach LOAD werden RANGE und ein Buchstabe von C bis F erwartet, wie in Load Range E</translation>
    </message>
    <message>
        <source>two load ranges, %1 and %2; a tire has one</source>
        <translation>zwei Lastbereiche, %1 und %2; ein Reifen hat einen</translation>
    </message>
    <message>
        <source>unexpected %1 after the size; %2</source>
        <extracomment>%2 says what may come after the size</extracomment>
        <translation>unerwartet: %1 nach der Größe; %2</translation>
    </message>
    <message>
        <source>a second service description %1; a size carries one, such as 91H</source>
        <translation>eine zweite Betriebskennung %1; eine Größe trägt eine, etwa 91H</translation>
    </message>
    <message>
        <source>%1 is not a size name: %2</source>
        <translation>%1 ist keine Größenbezeichnung: %2</translation>
    </message>
    <message>
        <source>%1 is not a size Rimwise knows: %2</source>
        <translation>%1 ist keine Größe, die Rimwise kennt: %2</translation>
    </message>
    <message>
        <source>the name is empty; expected a size such as %1</source>
        <translation>die Bezeichnung ist leer; erwartet wird eine Größe wie %1</translation>
    </message>
    <message>
        <source>a load range (%1) is a light-truck tire&apos;s; P marks a passenger size</source>
        <translation>ein Lastbereich (%1) gehört zu einem LLKW-Reifen; P kennzeichnet eine PKW-Größe</translation>
    </message>
    <message>
        <source>ST marks a trailer tire; %1</source>
        <translation>ST kennzeichnet einen Anhängerreifen; %1</translation>
    </message>
    <message>
        <source>T marks a temporary spare; %1</source>
        <translation>T kennzeichnet ein Notrad; %1</translation>
    </message>
    <message>
        <source>it is a numeric size (a section width in inches and no series); %1</source>
        <translation>es ist eine numerische Größe (eine Reifenbreite in Zoll und kein Querschnitt); %1</translation>
    </message>
    <message>
        <source>no flotation size of %1 x %2 inches on a %3-inch rim is listed in %4</source>
        <translation>in %4 ist keine Flotation-Größe %1 x %2 Zoll auf einer %3-Zoll-Felge aufgeführt</translation>
    </message>
    <message>
        <source>; it lists for that rim: %1</source>
        <translation>; für diese Felge führt sie: %1</translation>
    </message>
    <message>
        <source>; it lists none for a %1-inch rim, only for rims of %2 inches</source>
        <translation>; sie führt keine für eine %1-Zoll-Felge, nur für Felgen mit %2 Zoll</translation>
    </message>
    <message>
        <source>TRAC is offered for light-truck and flotation sizes only; a passenger size has highway tread (write LT before the size for a light-truck tire)</source>
        <translation>TRAC gibt es nur für LLKW- und Flotation-Größen; eine PKW-Größe hat Straßenprofil (für einen LLKW-Reifen LT vor die Größe schreiben)</translation>
    </message>
    <message>
        <source>the width %1 mm is not offered (145 to 395 mm, ending in 5)</source>
        <translation>die Breite %1 mm wird nicht angeboten (145 bis 395 mm, auf 5 endend)</translation>
    </message>
    <message>
        <source>the series %1 is not offered (30 to 85 in steps of 5)</source>
        <translation>der Querschnitt %1 wird nicht angeboten (30 bis 85 in Schritten von 5)</translation>
    </message>
    <message>
        <source>the rim diameter %1 inches is not offered (12 to 24)</source>
        <translation>der Felgendurchmesser %1 Zoll wird nicht angeboten (12 bis 24)</translation>
    </message>
    <message>
        <source>%1 gives no section width for %2</source>
        <translation>%1 enthält keine Reifenbreite für %2</translation>
    </message>
    <message>
        <source>%1 is not offered by the window&apos;s lists</source>
        <translation>%1 wird in den Listen des Fensters nicht angeboten</translation>
    </message>
    <message>
        <source>the size read</source>
        <translation>die gelesene Größe</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>gelesen als %1</translation>
    </message>
    <message>
        <source>load index %1</source>
        <translation>Lastindex %1</translation>
    </message>
    <message>
        <source>speed %1</source>
        <translation>Geschwindigkeit %1</translation>
    </message>
    <message>
        <source>load range %1</source>
        <translation>Lastbereich %1</translation>
    </message>
    <message>
        <source>traction tread</source>
        <translation>Traktionsprofil</translation>
    </message>
    <message>
        <source>nothing typed: the new side stays as it is, or follows a changed original</source>
        <translation>nichts eingegeben: die neue Seite bleibt, wie sie ist, oder folgt einer geänderten Originalgröße</translation>
    </message>
</context>
<context>
    <name>VehicleFile</name>
    <message>
        <source>No file name was given</source>
        <translation>Es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 ist kein Text</translation>
    </message>
    <message>
        <source>%1 is not valid text</source>
        <translation>%1 ist kein gültiger Text</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1, %2, is not between %3 and %4</source>
        <translation>%1, %2, liegt nicht zwischen %3 und %4</translation>
    </message>
    <message>
        <source>%1 is not a size name</source>
        <translation>%1 ist keine Größenbezeichnung</translation>
    </message>
    <message>
        <source>the window cannot show it</source>
        <translation>das Fenster kann sie nicht anzeigen</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, is not a size Rimwise can compare: %3</source>
        <translation>%1, &quot;%2&quot;, ist keine Größe, die Rimwise vergleichen kann: %3</translation>
    </message>
    <message>
        <source>%1 is not an object with a text and a size</source>
        <translation>%1 ist kein Objekt mit einem Text und einer Größe</translation>
    </message>
    <message>
        <source>%1&apos;s text</source>
        <translation>%1: Text</translation>
    </message>
    <message>
        <source>%1&apos;s size</source>
        <translation>%1: Größe</translation>
    </message>
    <message>
        <source>%1 is not an object with a rim width and an offset</source>
        <translation>%1 ist kein Objekt mit einer Felgenbreite und einer Einpresstiefe</translation>
    </message>
    <message>
        <source>%1&apos;s rim width</source>
        <translation>%1: Felgenbreite</translation>
    </message>
    <message>
        <source>%1&apos;s offset</source>
        <translation>%1: Einpresstiefe</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 ist kein Objekt</translation>
    </message>
    <message>
        <source>it is not a Rimwise vehicle file (its &quot;format&quot; is not &quot;%1&quot;)</source>
        <translation>sie ist keine Rimwise-Fahrzeugdatei (ihr &quot;format&quot; ist nicht &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>its format version is not a whole number from 1</source>
        <translation>ihre Formatversion ist keine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>it was written by a newer Rimwise (format version %1; this one reads version %2)</source>
        <translation>sie wurde von einem neueren Rimwise geschrieben (Formatversion %1; dieses liest Version %2)</translation>
    </message>
    <message>
        <source>the vehicle&apos;s name</source>
        <translation>der Name des Fahrzeugs</translation>
    </message>
    <message>
        <source>it names no original size</source>
        <translation>sie nennt keine Originalgröße</translation>
    </message>
    <message>
        <source>the original size</source>
        <translation>die Originalgröße</translation>
    </message>
    <message>
        <source>the new size</source>
        <translation>die neue Größe</translation>
    </message>
    <message>
        <source>the final drive</source>
        <translation>die Achsübersetzung</translation>
    </message>
    <message>
        <source>the final drive with the new tires</source>
        <translation>die Achsübersetzung mit den neuen Reifen</translation>
    </message>
    <message>
        <source>the top gear</source>
        <translation>der höchste Gang</translation>
    </message>
    <message>
        <source>the gear ratios</source>
        <translation>die Gangübersetzungen</translation>
    </message>
    <message>
        <source>the low range</source>
        <translation>die Geländeuntersetzung</translation>
    </message>
    <message>
        <source>the measured diameters</source>
        <translation>die gemessenen Durchmesser</translation>
    </message>
    <message>
        <source>the original&apos;s measured diameter</source>
        <translation>der gemessene Durchmesser des Originalreifens</translation>
    </message>
    <message>
        <source>the new tire&apos;s measured diameter</source>
        <translation>der gemessene Durchmesser des neuen Reifens</translation>
    </message>
    <message>
        <source>the wheels</source>
        <translation>die Räder</translation>
    </message>
    <message>
        <source>the wheels&apos; &quot;in_use&quot; is neither true nor false</source>
        <translation>&quot;in_use&quot; der Räder ist weder true noch false</translation>
    </message>
    <message>
        <source>the original wheel</source>
        <translation>das Originalrad</translation>
    </message>
    <message>
        <source>the new wheel</source>
        <translation>das neue Rad</translation>
    </message>
    <message>
        <source>its candidates are not a list of sizes</source>
        <translation>ihre Kandidaten sind keine Liste von Größen</translation>
    </message>
    <message>
        <source>it has %1 candidates; at most %2 are kept</source>
        <translation>sie hat %1 Kandidaten; höchstens %2 werden übernommen</translation>
    </message>
    <message>
        <source>candidate %1</source>
        <translation>Kandidat %1</translation>
    </message>
    <message>
        <source>candidate %1, &quot;%2&quot;, is there twice</source>
        <translation>Kandidat %1, &quot;%2&quot;, ist doppelt vorhanden</translation>
    </message>
    <message>
        <source>the note</source>
        <translation>die Notiz</translation>
    </message>
    <message>
        <source>it is damaged: %1 at character %2</source>
        <translation>sie ist beschädigt: %1 bei Zeichen %2</translation>
    </message>
    <message>
        <source>it is not a Rimwise vehicle file</source>
        <translation>sie ist keine Rimwise-Fahrzeugdatei</translation>
    </message>
    <message>
        <source>The vehicle file %1 cannot be opened: %2. Nothing has been changed.</source>
        <translation>Die Fahrzeugdatei %1 kann nicht geöffnet werden: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The vehicle file %1 cannot be saved: %2.</source>
        <translation>Die Fahrzeugdatei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>it is larger than a vehicle file can be (at most %1 bytes)</source>
        <translation>sie ist größer, als eine Fahrzeugdatei sein kann (höchstens %1 Bytes)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
</context>
</TS>
