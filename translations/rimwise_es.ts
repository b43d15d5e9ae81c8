<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Candidates</name>
    <message>
        <source>Unknown Size Selected</source>
        <translation>Medida desconocida</translation>
    </message>
    <message>
        <source>No final drive ratio: engine speeds and restoring ratios are left out.</source>
        <translation>Sin relación final del diferencial: se omiten las RPM del motor y las relaciones que las restablecen.</translation>
    </message>
    <message>
        <source>Final drive %1 (%2 with the new tires), top gear %3.</source>
        <translation>Diferencial %1 (%2 con las llantas nuevas), última marcha %3.</translation>
    </message>
    <message>
        <source>Final drive %1, top gear %2.</source>
        <translation>Diferencial %1, última marcha %2.</translation>
    </message>
    <message>
        <source>A candidate passes when its overall diameter is within %1 % of the original&apos;s and, where both service descriptions are known, its load and speed ratings are equal or greater, and the new wheel&apos;s rim width, %2 in, is within its approved range.</source>
        <translation>Una candidata pasa si su diámetro total está dentro de %1 % del original y, cuando se conocen ambas descripciones de servicio, sus índices de carga y velocidad son iguales o mayores, y el ancho del rin nuevo, %2 in, está dentro de su rango aprobado.</translation>
    </message>
    <message>
        <source>A candidate passes when its overall diameter is within %1 % of the original&apos;s and, where both service descriptions are known, its load and speed ratings are equal or greater.</source>
        <translation>Una candidata pasa si su diámetro total está dentro de %1 % del original y, cuando se conocen ambas descripciones de servicio, sus índices de carga y velocidad son iguales o mayores.</translation>
    </message>
    <message>
        <source>%1 in: %2</source>
        <extracomment>a rim width in inches and how it suits the size: &quot;7.5 in: wider than approved&quot;</extracomment>
        <translation>%1 in: %2</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>the tire size&apos;s name</extracomment>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Diameter</source>
        <extracomment>the tire&apos;s overall diameter</extracomment>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>the change of overall diameter from the original, in percent</extracomment>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Section width</source>
        <translation>Ancho de sección</translation>
    </message>
    <message>
        <source>At 60 mph</source>
        <extracomment>the true speed while the speedometer shows 60 mph</extracomment>
        <translation>A 60 mph</translation>
    </message>
    <message>
        <source>At 100 km/h</source>
        <extracomment>the true speed while the speedometer shows 100 km/h</extracomment>
        <translation>A 100 km/h</translation>
    </message>
    <message>
        <source>rpm at 100 km/h</source>
        <extracomment>the engine speed at a true 100 km/h in top gear</extracomment>
        <translation>rpm a 100 km/h</translation>
    </message>
    <message>
        <source>rpm at 65 mph</source>
        <extracomment>the engine speed at a true 65 mph in top gear</extracomment>
        <translation>rpm a 65 mph</translation>
    </message>
    <message>
        <source>Restoring ratio</source>
        <extracomment>the final drive ratio that gives the original engine speed back</extracomment>
        <translation>Relación correctora</translation>
    </message>
    <message>
        <source>Load and speed</source>
        <extracomment>the load index and speed symbol</extracomment>
        <translation>Carga y velocidad</translation>
    </message>
    <message>
        <source>Rim width</source>
        <translation>Ancho de rin</translation>
    </message>
    <message>
        <source>Passes</source>
        <extracomment>whether the candidate passes every check</extracomment>
        <translation>Pasa</translation>
    </message>
    <message>
        <source>equal or greater</source>
        <extracomment>the candidate&apos;s load and speed ratings against the original&apos;s</extracomment>
        <translation>igual o mayor</translation>
    </message>
    <message>
        <source>LOWER load and speed</source>
        <translation>carga y velocidad MENORES</translation>
    </message>
    <message>
        <source>LOWER speed</source>
        <translation>velocidad MENOR</translation>
    </message>
    <message>
        <source>LOWER load</source>
        <translation>carga MENOR</translation>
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
        <translation>original</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a service description and its verdict: &quot;121/118S: LOWER load&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>whether the candidate passes</extracomment>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Original:</source>
        <translation>Original:</translation>
    </message>
    <message>
        <source>%1 is a candidate already</source>
        <translation>%1 ya es una candidata</translation>
    </message>
    <message>
        <source>There are %1 candidates already; remove one to add %2</source>
        <translation>Ya hay %1 candidatas; quite una para agregar %2</translation>
    </message>
</context>
<context>
    <name>Cautions</name>
    <message>
        <source>{\q1\b\cb0\fs24  Special Cautions\par </source>
        <translation>{\q1\b\cb0\fs24  Precauciones\par </translation>
    </message>
    <message>
        <source>{\q1\b\cb0\fs24  Special Cautions &amp; Warnings\par </source>
        <translation>{\q1\b\cb0\fs24  Precauciones y advertencias\par </translation>
    </message>
    <message>
        <source>{\q1\b\cb0\fs24  Special Warnings!\par </source>
        <translation>{\q1\b\cb0\fs24  ¡Advertencias!\par </translation>
    </message>
    <message>
        <source>{\q1\b\cb0\fs24  Beats me...software error.\par </source>
        <translation>{\q1\b\cb0\fs24  Ups... error del programa.\par </translation>
    </message>
    <message>
        <source>\fs16\  • Always use speed ratings and load ratings </source>
        <translation>\fs16\  • Use siempre índices de carga y velocidad </translation>
    </message>
    <message>
        <source>equal to or greater than the OE fitment.  </source>
        <translation>iguales o mayores que los de fábrica.  </translation>
    </message>
    <message>
        <source>equal to or greater than the OE fitment.\par </source>
        <translation>iguales o mayores que los de fábrica.\par </translation>
    </message>
    <message>
        <source>This is especially important for Light Truck tires.\par </source>
        <translation>Es muy importante en llantas de camioneta ligera.\par </translation>
    </message>
    <message>
        <source>This is CRITICAL when changing Flotation type tires.  </source>
        <translation>Es CRÍTICO al cambiar llantas tipo flotación.  </translation>
    </message>
    <message>
        <source>This is CRITICAL when changing to a Flotation type tire.  </source>
        <translation>Es CRÍTICO al cambiar a una llanta de flotación.  </translation>
    </message>
    <message>
        <source>This is CRITICAL when changing from a Light Truck tire.  </source>
        <translation>Es CRÍTICO al sustituir una llanta de camioneta ligera.  </translation>
    </message>
    <message>
        <source>This is CRITICAL when changing from a Flotation tire.  </source>
        <translation>Es CRÍTICO al sustituir una llanta de flotación.  </translation>
    </message>
    <message>
        <source>Double-check the actual vehicle full load vs. the load rating </source>
        <translation>Compare la carga real del vehículo lleno con la capacidad </translation>
    </message>
    <message>
        <source>of the new tires at anticipated operating pressures.\par </source>
        <translation>de las llantas nuevas a la presión de uso prevista.\par </translation>
    </message>
    <message>
        <source>  • Do not exceed recommended rim widths for a specific </source>
        <translation>  • No exceda los anchos de rin recomendados para cada </translation>
    </message>
    <message>
        <source>tire size\par </source>
        <translation>medida\par </translation>
    </message>
    <message>
        <source>tire size</source>
        <translation>medida</translation>
    </message>
    <message>
        <source>  • Consider clearance on vehicle before installing tires</source>
        <translation>  • Revise la holgura antes de montar las llantas</translation>
    </message>
    <message>
        <source>  • Consider clearance on vehicle before installing tires </source>
        <translation>  • Revise la holgura antes de montar las llantas </translation>
    </message>
    <message>
        <source>\fs18 This program is only a guide and its results do not consider all factors.\par\par </source>
        <translation>\fs18 Este programa es solo una guía que no considera todos los factores.\par\par </translation>
    </message>
    <message>
        <source>\fs22 YOU are responsible for the tires you put on a vehicle.\par\par </source>
        <translation>\fs22 USTED es responsable de las llantas que instala.\par\par </translation>
    </message>
    <message>
        <source>\fs18 Always verify proper fitments.\par\par Check clearances after installing tires.</source>
        <translation>\fs18 Verifique siempre el montaje.\par\par Revise holguras tras montar las llantas.</translation>
    </message>
    <message>
        <source>(Click for more information)</source>
        <translation>(Clic para más información)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Rimwise compares the tire size on a vehicle now with a size you are considering.</source>
        <translation>Rimwise compara la medida de llanta actual de un vehículo con una medida que usted considera.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>  rimwise [--sizing FILE]      open the window</source>
        <translation>  rimwise [--sizing FILE]      abre la ventana</translation>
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
        <translation>  rimwise FILE.rimwise         abre la ventana con un archivo de vehículo</translation>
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
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>  compare      both tires&apos; dimensions and the change, as the window shows them after the</source>
        <translation>  compare      las dimensiones de ambas llantas y el cambio, como los muestra la ventana al</translation>
    </message>
    <message>
        <source>               two sizes are entered; circumference and revolutions of each tire; the actual</source>
        <translation>               introducir las dos medidas; circunferencia y revoluciones de cada llanta; la</translation>
    </message>
    <message>
        <source>               speed and, with --ratio, the engine speed; with --gears, every gear; with</source>
        <translation>               velocidad real y, con --ratio, las RPM del motor; con --gears, cada marcha; con</translation>
    </message>
    <message>
        <source>               --wheel, the fitment; the cautions. With more than one new size (up to 8),</source>
        <translation>               --wheel, el montaje; las precauciones. Con más de una medida nueva (hasta 8),</translation>
    </message>
    <message>
        <source>               or a vehicle file&apos;s candidates, the candidates table: each size&apos;s diameter,</source>
        <translation>               o las candidatas de un archivo de vehículo, la tabla de candidatas: diámetro,</translation>
    </message>
    <message>
        <source>               change, section width, actual speed at an indicated 60 mph and 100 km/h,</source>
        <translation>               cambio, ancho de sección y velocidad real a 60 mph y 100 km/h indicados de cada</translation>
    </message>
    <message>
        <source>               with --ratio the engine speed at 65 mph and the restoring ratio, and the</source>
        <translation>               medida, con --ratio las RPM del motor a 65 mph y la relación que las restablece,</translation>
    </message>
    <message>
        <source>               load and speed verdict</source>
        <translation>               y el veredicto de carga y velocidad</translation>
    </message>
    <message>
        <source>  equivalents  every size that is made (of those the window offers) whose overall</source>
        <translation>  equivalents  cada medida que se fabrica (de las que ofrece la ventana) cuyo diámetro total</translation>
    </message>
    <message>
        <source>               diameter is within PERCENT of SIZE&apos;s, the closest first</source>
        <translation>               está dentro de PERCENT del de SIZE, la más cercana primero</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>  --speed MPH       what the speedometer shows, a whole number from 1 to 130 (default 65)</source>
        <translation>  --speed MPH       lo que marca el velocímetro, un número entero de 1 a 130 (predeterminado 65)</translation>
    </message>
    <message>
        <source>  --new-ratio R     the final drive ratio on the new tires (default: the --ratio)</source>
        <translation>  --new-ratio R     la relación final con las llantas nuevas (predeterminada: la de --ratio)</translation>
    </message>
    <message>
        <source>  --gears LIST      with --ratio: the transmission&apos;s ratios, first gear first, 1 to 10 of</source>
        <translation>  --gears LIST      con --ratio: las relaciones de la transmisión, primera marcha primero, de 1 a</translation>
    </message>
    <message>
        <source>                    0.40 to 8.00 (&quot;4.17 2.34 1.52 1.14 0.87 0.69&quot;): engine speed in each</source>
        <translation>                    10 entre 0.40 y 8.00 (&quot;4.17 2.34 1.52 1.14 0.87 0.69&quot;): RPM en cada marcha</translation>
    </message>
    <message>
        <source>                    gear at 30, 50 and 70 mph, road speed at 2,000 and 3,000 rpm, and the</source>
        <translation>                    a 30, 50 y 70 mph, velocidad a 2,000 y 3,000 rpm, y la relación de arrastre</translation>
    </message>
    <message>
        <source>                    crawl ratio (first gear x low range x final drive)</source>
        <translation>                    (primera marcha x reductora x diferencial)</translation>
    </message>
    <message>
        <source>  --low-range R     with --gears: the transfer case&apos;s low range, 1.00 to 5.00</source>
        <translation>  --low-range R     con --gears: el rango bajo de la caja de transferencia, de 1.00 a 5.00</translation>
    </message>
    <message>
        <source>  --vehicle FILE    compare a vehicle file&apos;s original size with its candidates, through</source>
        <translation>  --vehicle FILE    compara la medida original de un archivo de vehículo con sus candidatas, con</translation>
    </message>
    <message>
        <source>                    its final drive and top gear (--ratio and --new-ratio win)</source>
        <translation>                    su diferencial y su última marcha (--ratio y --new-ratio tienen prioridad)</translation>
    </message>
    <message>
        <source>  --wheel WHEEL     the original tire&apos;s wheel, as 7x15+35, 7Jx15 ET35, 15x7 +35 or 17x9-12</source>
        <translation>  --wheel WHEEL     el rin de la llanta original, como 7x15+35, 7Jx15 ET35, 15x7 +35 o 17x9-12</translation>
    </message>
    <message>
        <source>                    offset -100 to +100 mm, within half the wheel&apos;s width): the fitment</source>
        <translation>                    desplazamiento de -100 a +100 mm, dentro de la mitad del ancho del rin): el</translation>
    </message>
    <message>
        <source>                    of both tires on their wheels</source>
        <translation>                    montaje de ambas llantas en sus rines</translation>
    </message>
    <message>
        <source>  --new-wheel WHEEL the new tire&apos;s wheel (default: the --wheel)</source>
        <translation>  --new-wheel WHEEL el rin de la llanta nueva (predeterminado: el de --wheel)</translation>
    </message>
    <message>
        <source>  --rim INCHES      only sizes for this rim diameter, 12 to 24; may be given again</source>
        <translation>  --rim INCHES      solo medidas para este diámetro de rin, de 12 a 24; se puede repetir</translation>
    </message>
    <message>
        <source>  --kind KIND       only metric or only flotation sizes</source>
        <translation>  --kind KIND       solo medidas métricas o solo de flotación</translation>
    </message>
    <message>
        <source>  --all             every width, series and rim combination, made or not</source>
        <translation>  --all             toda combinación de ancho, serie y rin, se fabrique o no</translation>
    </message>
    <message>
        <source>  --format FORMAT   text (default), csv, json or markdown</source>
        <translation>  --format FORMAT   text (predeterminado), csv, json o markdown</translation>
    </message>
    <message>
        <source>  --sizing FILE     read the size data from FILE instead of the sizing.txt beside the</source>
        <translation>  --sizing FILE     lee los datos de medidas de FILE en lugar del sizing.txt que está junto al</translation>
    </message>
    <message>
        <source>                    program (also RIMWISE_SIZING=FILE in the environment; --sizing wins)</source>
        <translation>                    programa (también RIMWISE_SIZING=FILE en el entorno; --sizing tiene prioridad)</translation>
    </message>
    <message>
        <source>  --units UNITS     imperial (default): inches and mph first; metric: millimetres and km/h</source>
        <translation>  --units UNITS     imperial (predeterminado): pulgadas y mph primero; metric: milímetros y km/h</translation>
    </message>
    <message>
        <source>                    first, in the text, Markdown and CSV output (JSON and --plain are</source>
        <translation>                    primero, en la salida text, Markdown y CSV (JSON y --plain son iguales</translation>
    </message>
    <message>
        <source>                    the same in both)</source>
        <translation>                    en ambos)</translation>
    </message>
    <message>
        <source>  --lang LANGUAGE   the language of the text output and the messages: de, es, fr or en</source>
        <translation>  --lang LANGUAGE   el idioma de la salida de texto y de los mensajes: de, es, fr o en</translation>
    </message>
    <message>
        <source>                    (default: the LANGUAGE variable, else the system&apos;s locale)</source>
        <translation>                    (predeterminado: la variable LANGUAGE o, si no, el idioma del sistema)</translation>
    </message>
    <message>
        <source>  --plain           with --format csv: every cell a plain number, the unit in the column&apos;s</source>
        <translation>  --plain           con --format csv: cada celda es un número simple y la unidad va en el</translation>
    </message>
    <message>
        <source>                    header (one record per tire); the equivalents&apos; CSV is always so</source>
        <translation>                    encabezado (un registro por llanta); el CSV de equivalents siempre es así</translation>
    </message>
    <message>
        <source>  -h, --help        this help</source>
        <translation>  -h, --help        esta ayuda</translation>
    </message>
    <message>
        <source>  -v, --version     the version</source>
        <translation>  -v, --version     la versión</translation>
    </message>
    <message>
        <source>Size forms (letters in any case; blanks may stand between the pieces):</source>
        <translation>Formas de las medidas (letras en mayúsculas o minúsculas; puede haber espacios entre las partes):</translation>
    </message>
    <message>
        <source>  metric     195/60R15  P195/60R15  LT285/75R16  285/75R16LT  225/45ZR17  195/60-15</source>
        <translation>  métrica    195/60R15  P195/60R15  LT285/75R16  285/75R16LT  225/45ZR17  195/60-15</translation>
    </message>
    <message>
        <source>             205/55/R16  &quot;205 55 R16&quot;; without P or LT a metric size is a passenger</source>
        <translation>             205/55/R16  &quot;205 55 R16&quot;; sin P ni LT una medida métrica es de pasajero,</translation>
    </message>
    <message>
        <source>             size, unless a load range or a dual load index (126/123R) marks it light truck</source>
        <translation>             salvo que un rango de carga o un índice de carga doble (126/123R) la marque como LT</translation>
    </message>
    <message>
        <source>  flotation  33x12.50R15LT  33X12.50R15  33x12.5-15  35x12.50x20  LT33x12.50R17</source>
        <translation>  flotación  33x12.50R15LT  33X12.50R15  33x12.5-15  35x12.50x20  LT33x12.50R17</translation>
    </message>
    <message>
        <source>             (a size of sizing.txt&apos;s list)</source>
        <translation>             (una medida de la lista de sizing.txt)</translation>
    </message>
    <message>
        <source>  After the size, each optional: a service description (91H, 112/109S, 100V, (Y)), a</source>
        <translation>  Después de la medida, cada uno opcional: una descripción de servicio (91H, 112/109S, 100V, (Y)),</translation>
    </message>
    <message>
        <source>  load range (C, D, E, F, LRE, &quot;Load Range E&quot;, 6PR 8PR 10PR 12PR), the marks XL, SL,</source>
        <translation>  un rango de carga (C, D, E, F, LRE, &quot;Load Range E&quot;, 6PR 8PR 10PR 12PR), las marcas XL, SL,</translation>
    </message>
    <message>
        <source>  EXTRA LOAD, RF, RFT, ROF, REINF, M+S, M/S, 3PMSF (ignored), and HWY or TRAC, the tread</source>
        <translation>  EXTRA LOAD, RF, RFT, ROF, REINF, M+S, M/S, 3PMSF (se ignoran), y HWY o TRAC, el piso</translation>
    </message>
    <message>
        <source>  of a light-truck or flotation size. A size of more than one word is one argument:</source>
        <translation>  de una medida de camioneta ligera o de flotación. Una medida de más de una palabra es un solo</translation>
    </message>
    <message>
        <source>  quote it. Trailer (ST), temporary spare (T) and numeric sizes (7.50-16) are not</source>
        <translation>  argumento: póngala entre comillas. Las de remolque (ST), refacción temporal (T) y las numéricas</translation>
    </message>
    <message>
        <source>  compared (exit status 3).</source>
        <translation>  (7.50-16) no se comparan (código de salida 3).</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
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
        <translation>Código de salida: 0 terminado; 1 no se puede leer sizing.txt; 2 un error de uso o una medida que no</translation>
    </message>
    <message>
        <source>be read; 3 a size Rimwise does not know; 4 the vehicle file cannot be read.</source>
        <translation>se puede leer; 3 una medida que Rimwise no conoce; 4 no se puede leer el archivo de vehículo.</translation>
    </message>
    <message>
        <source>rimwise --help lists the commands, options and size forms.
</source>
        <translation>rimwise --help lista los comandos, opciones y formas de las medidas.
</translation>
    </message>
    <message>
        <source>--%1 is given %2 times; give it once</source>
        <translation>--%1 se da %2 veces; dela una sola vez</translation>
    </message>
    <message>
        <source>--format &quot;%1&quot;: the formats are text, csv, json and markdown</source>
        <translation>--format &quot;%1&quot;: los formatos son text, csv, json y markdown</translation>
    </message>
    <message>
        <source>--plain is for CSV: give it with --format csv</source>
        <translation>--plain es para CSV: úselo con --format csv</translation>
    </message>
    <message>
        <source>--units &quot;%1&quot;: the units are imperial and metric</source>
        <translation>--units &quot;%1&quot;: las unidades son imperial y metric</translation>
    </message>
    <message>
        <source>give the ratios, first gear first, as in &quot;4.17 2.34 1.52 1.14 0.87 0.69&quot;</source>
        <translation>dé las relaciones, primera marcha primero, como en &quot;4.17 2.34 1.52 1.14 0.87 0.69&quot;</translation>
    </message>
    <message>
        <source>--gears needs --ratio, the final drive ratio on the original tires</source>
        <translation>--gears requiere --ratio, la relación final del diferencial con las llantas originales</translation>
    </message>
    <message>
        <source>--low-range needs --gears, the transmission&apos;s ratios</source>
        <translation>--low-range requiere --gears, las relaciones de la transmisión</translation>
    </message>
    <message>
        <source>--low-range &quot;%1&quot;: a low range is a ratio from 1.00 to 5.00, such as 2.72</source>
        <translation>--low-range &quot;%1&quot;: un rango bajo es una relación de 1.00 a 5.00, como 2.72</translation>
    </message>
    <message>
        <source>--new-ratio needs --ratio, the final drive ratio on the original tires</source>
        <translation>--new-ratio requiere --ratio, la relación final del diferencial con las llantas originales</translation>
    </message>
    <message>
        <source>--sizing &quot;&quot;: name a size data file, such as --sizing ~/sizing.txt</source>
        <translation>--sizing &quot;&quot;: indique un archivo de datos de medidas, como --sizing ~/sizing.txt</translation>
    </message>
    <message>
        <source>%1: the tire&apos;s rim diameter is not known</source>
        <translation>%1: no se conoce el diámetro de rin de la llanta</translation>
    </message>
    <message>
        <source>%1 takes %2, but %3 arguments were given (&quot;%4&quot;); a size of more than one word, such as &quot;P195/60R15 91H&quot;, is one argument: quote it</source>
        <translation>%1 admite %2, pero se dieron %3 argumentos (&quot;%4&quot;); una medida de más de una palabra, como &quot;P195/60R15 91H&quot;, es un solo argumento: póngala entre comillas</translation>
    </message>
    <message>
        <source>one size</source>
        <translation>una medida</translation>
    </message>
    <message>
        <source>two sizes</source>
        <translation>dos medidas</translation>
    </message>
    <message>
        <source>%1: %2 The options of %1 are %3.</source>
        <translation>%1: %2 Las opciones de %1 son %3.</translation>
    </message>
    <message>
        <source>--vehicle FILE takes the sizes from the file; give no sizes with it (&quot;%1&quot; given)</source>
        <translation>--vehicle FILE toma las medidas del archivo; no dé medidas con esta opción (se dio &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--vehicle &quot;&quot;: name a vehicle file, such as --vehicle truck.rimwise</source>
        <translation>--vehicle &quot;&quot;: indique un archivo de vehículo, como --vehicle truck.rimwise</translation>
    </message>
    <message>
        <source>compare takes at most %1 new sizes, but %2 were given</source>
        <translation>compare admite como máximo %1 medidas nuevas, pero se dieron %2</translation>
    </message>
    <message>
        <source>--speed is for two sizes: the candidates table gives each size at %1 mph, %2 km/h and, with --ratio, the engine speed at %3 mph</source>
        <translation>--speed es para dos medidas: la tabla de candidatas da cada medida a %1 mph, %2 km/h y, con --ratio, las RPM del motor a %3 mph</translation>
    </message>
    <message>
        <source>--plain is for two sizes; the candidates table&apos;s CSV has one record per size</source>
        <translation>--plain es para dos medidas; el CSV de la tabla de candidatas tiene un registro por medida</translation>
    </message>
    <message>
        <source>--%1 is for two sizes: the gear table compares the original with one new size</source>
        <translation>--%1 es para dos medidas: la tabla de marchas compara la original con una sola medida nueva</translation>
    </message>
    <message>
        <source>--%1 is for two sizes; the candidates&apos; rim widths are checked against the wheels of a vehicle file (--vehicle)</source>
        <translation>--%1 es para dos medidas; los anchos de rin de las candidatas se revisan contra los rines de un archivo de vehículo (--vehicle)</translation>
    </message>
    <message>
        <source>; a size of more than one word, such as &quot;P195/60R15 91H&quot;, is one argument: quote it</source>
        <translation>; una medida de más de una palabra, como &quot;P195/60R15 91H&quot;, es un solo argumento: póngala entre comillas</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, is given twice</source>
        <translation>%1, &quot;%2&quot;, se da dos veces</translation>
    </message>
    <message>
        <source>compare needs two sizes, ORIGINAL and NEW, as in rimwise compare P195/60R15 P205/55R16</source>
        <translation>compare requiere dos medidas, ORIGINAL y NEW, como en rimwise compare P195/60R15 P205/55R16</translation>
    </message>
    <message>
        <source>--speed &quot;%1&quot;: the speed is a whole number of miles per hour from %2 to %3</source>
        <translation>--speed &quot;%1&quot;: la velocidad es un número entero de millas por hora de %2 a %3</translation>
    </message>
    <message>
        <source>--new-wheel needs --wheel, the original tire&apos;s wheel</source>
        <translation>--new-wheel requiere --wheel, el rin de la llanta original</translation>
    </message>
    <message>
        <source>--wheel (for NEW, as no --new-wheel is given)</source>
        <translation>--wheel (para NEW, ya que no se dio --new-wheel)</translation>
    </message>
    <message>
        <source>equivalents needs a size, as in rimwise equivalents P195/60R15</source>
        <translation>equivalents requiere una medida, como en rimwise equivalents P195/60R15</translation>
    </message>
    <message>
        <source>--rim &quot;%1&quot;: a rim diameter is a whole number of inches from %2 to %3</source>
        <translation>--rim &quot;%1&quot;: un diámetro de rin es un número entero de pulgadas de %2 a %3</translation>
    </message>
    <message>
        <source>--kind &quot;%1&quot;: the kinds are metric and flotation</source>
        <translation>--kind &quot;%1&quot;: los tipos son metric y flotation</translation>
    </message>
    <message>
        <source>a command is needed: compare or equivalents</source>
        <translation>se requiere un comando: compare o equivalents</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; before a command only --help and --version are understood</source>
        <translation>opción desconocida &quot;%1&quot;; antes de un comando, --help y --version son las únicas opciones admitidas</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are compare and equivalents</source>
        <translation>comando desconocido &quot;%1&quot;; los comandos son compare y equivalents</translation>
    </message>
    <message>
        <source>--within &quot;%1&quot;: the change is a percentage from 0 to %2, such as 3</source>
        <translation>--within &quot;%1&quot;: el cambio es un porcentaje de 0 a %2, como 3</translation>
    </message>
    <message>
        <source>  --ratio R         the final drive ratio on the original tires, above 0 and up to 100:</source>
        <translation>  --ratio R         la relación final del diferencial con las llantas originales (más de 0,</translation>
    </message>
    <message>
        <source>                    engine speed on both tires</source>
        <translation>                    hasta 100): RPM con ambas</translation>
    </message>
    <message>
        <source>  --within PERCENT  the largest change of overall diameter, either way, 0 to 100 (default 3)</source>
        <translation>  --within PERCENT  el mayor cambio de diámetro total, hacia arriba o abajo, de 0 a 100 (predeterminado 3)</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: a final drive ratio is a positive number up to %3, such as %4</source>
        <extracomment>%3 is the largest ratio read, %4 an example in the reader&apos;s number style</extracomment>
        <translation>--%1 &quot;%2&quot;: una relación final del diferencial es un número positivo de hasta %3, como %4</translation>
    </message>
    <message>
        <source>                    (rim width 3.5 to 17 in by 0.5, its diameter the tire&apos;s rim diameter,</source>
        <translation>                    (ancho de 3.5 a 17 in en pasos de 0.5, su diámetro el de rin de la llanta,</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Unknown Size Selected</source>
        <translation>Medida desconocida</translation>
    </message>
    <message>
        <source>%1 kg (%2 lb)</source>
        <extracomment>a tire&apos;s load rating: kilograms, then pounds</extracomment>
        <translation>%1 kg (%2 lb)</translation>
    </message>
    <message>
        <source>above %1 km/h (above %2 mph)</source>
        <translation>más de %1 km/h (más de %2 mph)</translation>
    </message>
    <message>
        <source>%1 km/h (%2 mph)</source>
        <extracomment>a tire&apos;s speed rating: km/h, then mph</extracomment>
        <translation>%1 km/h (%2 mph)</translation>
    </message>
    <message>
        <source>While the speedometer shows %1, the actual speed on %2 is %3.</source>
        <translation>Cuando el velocímetro marca %1, la velocidad real con %2 es de %3.</translation>
    </message>
    <message>
        <source>While the speedometer shows %1 mph, the actual speed on %2 is %3 mph.</source>
        <translation>Cuando el velocímetro marca %1 mph, la velocidad real con %2 es de %3 mph.</translation>
    </message>
    <message>
        <source>Engine speed while the speedometer shows %1: %2 rpm on %3 with a %4 final drive, %5 rpm on %6 (actual %7) with %8. A final drive of %9 restores the original engine speed at the same road speed.</source>
        <translation>RPM del motor cuando el velocímetro marca %1: %2 rpm con %3 y diferencial de %4, %5 rpm con %6 (real %7) y diferencial de %8. Un diferencial de %9 restablece las RPM originales a la misma velocidad.</translation>
    </message>
    <message>
        <source>Engine speed while the speedometer shows %1 mph: %2 rpm on %3 with a %4 final drive, %5 rpm on %6 (actual %7 mph) with %8. A final drive of %9 restores the original engine speed at the same road speed.</source>
        <translation>RPM del motor cuando el velocímetro marca %1 mph: %2 rpm con %3 y diferencial de %4, %5 rpm con %6 (real %7 mph) y diferencial de %8. Un diferencial de %9 restablece las RPM originales a la misma velocidad.</translation>
    </message>
    <message>
        <source>At the same road speed, %1, the engine turns %2 rpm on %3 with %4, against %5 rpm on %6; the %7 rpm above is what the new tachometer shows, at the actual speed rounded to a whole mph.</source>
        <translation>A la misma velocidad, %1, el motor gira a %2 rpm con %3 y diferencial de %4, frente a %5 rpm con %6; las %7 rpm de arriba son lo que marca el tacómetro con las llantas nuevas, a la velocidad real redondeada a una mph entera.</translation>
    </message>
    <message>
        <source>At the same road speed, %1 mph, the engine turns %2 rpm on %3 with %4, against %5 rpm on %6; the %7 rpm above is what the new tachometer shows, at the actual speed rounded to a whole mph.</source>
        <translation>A la misma velocidad, %1 mph, el motor gira a %2 rpm con %3 y diferencial de %4, frente a %5 rpm con %6; las %7 rpm de arriba son lo que marca el tacómetro con las llantas nuevas, a la velocidad real redondeada a una mph entera.</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circunferencia</translation>
    </message>
    <message>
        <source>Circumference (mm)</source>
        <translation>Circunferencia (mm)</translation>
    </message>
    <message>
        <source>Revolutions per mile</source>
        <translation>Revoluciones por milla</translation>
    </message>
    <message>
        <source>Revolutions per km</source>
        <translation>Revoluciones por km</translation>
    </message>
    <message>
        <source>Revolutions per mile, loaded (estimate)</source>
        <translation>Revoluciones por milla, con carga (estimado)</translation>
    </message>
    <message>
        <source>Revolutions per km, loaded (estimate)</source>
        <translation>Revoluciones por km, con carga (estimado)</translation>
    </message>
    <message>
        <source>Tread</source>
        <extracomment>a tire&apos;s tread pattern: highway or traction</extracomment>
        <translation>Piso</translation>
    </message>
    <message>
        <source>Load range</source>
        <translation>Rango de carga</translation>
    </message>
    <message>
        <source>Service description</source>
        <extracomment>the load index and speed symbol after a size, as 91H</extracomment>
        <translation>Descripción de servicio</translation>
    </message>
    <message>
        <source>Load per tire</source>
        <translation>Carga por llanta</translation>
    </message>
    <message>
        <source>Speed rating</source>
        <translation>Índice de velocidad</translation>
    </message>
    <message>
        <source>Cautions:</source>
        <translation>Precauciones:</translation>
    </message>
    <message>
        <source>**Original:** %1  
**New:** %2

</source>
        <translation>**Original:** %1  
**Nueva:** %2

</translation>
    </message>
    <message>
        <source>**Speed:** </source>
        <translation>**Velocidad:** </translation>
    </message>
    <message>
        <source>**Engine:** </source>
        <translation>**Motor:** </translation>
    </message>
    <message>
        <source>**Load and speed:** </source>
        <translation>**Carga y velocidad:** </translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>the heading of the CSV&apos;s first column, the figures&apos; names</extracomment>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Velocidad (km/h)</translation>
    </message>
    <message>
        <source>Speed (mph)</source>
        <translation>Velocidad (mph)</translation>
    </message>
    <message>
        <source>Final drive ratio</source>
        <translation>Relación final del diferencial</translation>
    </message>
    <message>
        <source>Engine speed (rpm)</source>
        <translation>RPM del motor (rpm)</translation>
    </message>
    <message>
        <source>Engine speed at the same road speed (rpm)</source>
        <translation>RPM del motor a la misma velocidad (rpm)</translation>
    </message>
    <message>
        <source>Ratio restoring the original engine speed</source>
        <translation>Relación que restablece las RPM originales</translation>
    </message>
    <message>
        <source>Load and speed check</source>
        <translation>Revisión de carga y velocidad</translation>
    </message>
    <message>
        <source>Cautions</source>
        <translation>Precauciones</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a CSV record&apos;s caption: a sentence about the figures follows</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>, its %1 kg divided by %2 for a passenger tire on a light truck,</source>
        <translation>, sus %1 kg divididos entre %2 por ser llanta de pasajero en una camioneta ligera,</translation>
    </message>
    <message>
        <source>equal or greater</source>
        <extracomment>the verdict&apos;s words: &quot;equal or greater&quot; or &quot;LOWER&quot;</extracomment>
        <translation>igual o mayor</translation>
    </message>
    <message>
        <source>LOWER</source>
        <extracomment>the verdict&apos;s words: a rating below the original tire&apos;s</extracomment>
        <translation>MENOR</translation>
    </message>
    <message>
        <source>its load rating is %1 (%2 against %3 kg)</source>
        <extracomment>%1 is &quot;equal or greater&quot; or &quot;LOWER&quot;</extracomment>
        <translation>su índice de carga es %1 (%2 frente a %3 kg)</translation>
    </message>
    <message>
        <source>its speed rating is %1 (%2 against %3)</source>
        <extracomment>%1 is &quot;equal or greater&quot; or &quot;LOWER&quot;; %2 and %3 speed symbols</extracomment>
        <translation>su índice de velocidad es %1 (%2 frente a %3)</translation>
    </message>
    <message>
        <source>Load and speed ratings of %1: %2, and %3.</source>
        <translation>Índices de carga y velocidad de %1: %2, y %3.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Original:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;New:&lt;/b&gt; %2&lt;/p&gt;
</source>
        <translation>&lt;p&gt;&lt;b&gt;Original:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Nueva:&lt;/b&gt; %2&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Revolutions are geometric, from the unloaded diameter; published figures, measured under load, run a few percent higher.</source>
        <translation>Las revoluciones son geométricas, a partir del diámetro sin carga; las cifras publicadas, medidas con carga, resultan unos pocos por ciento más altas.</translation>
    </message>
    <message>
        <source>Loaded revolutions are an estimate: a loaded tire rolls on a circumference about 3% smaller.</source>
        <translation>Las revoluciones con carga son un estimado: una llanta con carga rueda sobre una circunferencia alrededor de 3% menor.</translation>
    </message>
    <message>
        <source>Original:</source>
        <translation>Original:</translation>
    </message>
    <message>
        <source>New:</source>
        <translation>Nueva:</translation>
    </message>
    <message>
        <source>traction</source>
        <extracomment>a tire&apos;s tread pattern, as the HWY lamp names it</extracomment>
        <translation>tracción</translation>
    </message>
    <message>
        <source>highway</source>
        <translation>carretera</translation>
    </message>
</context>
<context>
    <name>ComparisonPage</name>
    <message>
        <source>Speedometer shows</source>
        <translation>El velocímetro marca</translation>
    </message>
    <message>
        <source>Actual speed</source>
        <translation>Velocidad real</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Engine speed</source>
        <translation>RPM del motor</translation>
    </message>
    <message>
        <source>Original tires</source>
        <translation>Llantas originales</translation>
    </message>
    <message>
        <source>New tires</source>
        <translation>Llantas nuevas</translation>
    </message>
    <message>
        <source>Gears (final drive %1; each figure original / new tires)</source>
        <translation>Marchas (diferencial %1; cada cifra: llantas originales / nuevas)</translation>
    </message>
    <message>
        <source>Wheels and fitment</source>
        <translation>Rines y montaje</translation>
    </message>
    <message>
        <source>Cautions</source>
        <extracomment>the printed page&apos;s heading over the cautions</extracomment>
        <translation>Precauciones</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Road speed</source>
        <translation>Velocidad en carretera</translation>
    </message>
    <message>
        <source>Engine speed</source>
        <translation>RPM del motor</translation>
    </message>
    <message>
        <source>rpm</source>
        <extracomment>engine speed&apos;s unit, revolutions per minute</extracomment>
        <translation>rpm</translation>
    </message>
    <message>
        <source>%1, original</source>
        <extracomment>a chart&apos;s line: a gear (&quot;1st&quot;) on the original tires</extracomment>
        <translation>%1, llantas originales</translation>
    </message>
    <message>
        <source>%1, new</source>
        <extracomment>a chart&apos;s line: a gear (&quot;1st&quot;) on the new tires</extracomment>
        <translation>%1, llantas nuevas</translation>
    </message>
    <message>
        <source>Cruising range</source>
        <translation>Rango de crucero</translation>
    </message>
    <message>
        <source>Original tires</source>
        <translation>Llantas originales</translation>
    </message>
    <message>
        <source>New tires</source>
        <translation>Llantas nuevas</translation>
    </message>
    <message>
        <source>Cruising range (drag, or Up and Down)</source>
        <translation>Rango de crucero (arrastre, o teclas Arriba y Abajo)</translation>
    </message>
    <message>
        <source>Engine speed in each gear</source>
        <translation>RPM del motor en cada marcha</translation>
    </message>
    <message>
        <source>Actual speed against the speedometer</source>
        <translation>Velocidad real frente al velocímetro</translation>
    </message>
    <message>
        <source>Indicated speed</source>
        <translation>Velocidad indicada</translation>
    </message>
    <message>
        <source>Actual speed</source>
        <translation>Velocidad real</translation>
    </message>
    <message>
        <source>Actual speed on the new tires</source>
        <translation>Velocidad real con las llantas nuevas</translation>
    </message>
    <message>
        <source>Speedometer error</source>
        <translation>Error del velocímetro</translation>
    </message>
    <message>
        <source>Gears (each figure original / new tires, at true road speeds; %1):</source>
        <extracomment>%1 &quot;low range 2.72&quot; or &quot;no low range&quot;</extracomment>
        <translation>Marchas (cada cifra: llantas originales / nuevas, a velocidad real; %1):</translation>
    </message>
    <message>
        <source>low range %1</source>
        <translation>reductora %1</translation>
    </message>
    <message>
        <source>no low range</source>
        <translation>sin reductora</translation>
    </message>
    <message>
        <source>Gear %1 (%2) rpm at %3 %4</source>
        <translation>Marcha %1 (%2) rpm a %3 %4</translation>
    </message>
    <message>
        <source>Gear %1 (%2) %3 at %4 rpm</source>
        <translation>Marcha %1 (%2) %3 a %4 rpm</translation>
    </message>
    <message>
        <source>Crawl ratio</source>
        <translation>Relación de arrastre</translation>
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
        <translation>Diámetro total</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circunferencia</translation>
    </message>
    <message>
        <source>Revolutions per mile</source>
        <translation>Revoluciones por milla</translation>
    </message>
    <message>
        <source>Revolutions per kilometre</source>
        <translation>Revoluciones por kilómetro</translation>
    </message>
    <message>
        <source>Section width</source>
        <translation>Ancho de sección</translation>
    </message>
    <message>
        <source>Sidewall height</source>
        <translation>Altura del costado</translation>
    </message>
    <message>
        <source>The whole section height: section width × series. The main window&apos;s table shows the section height less 12.7 mm (half an inch).</source>
        <translation>La altura de sección completa: ancho de sección × serie. La tabla de la ventana principal muestra la altura de sección menos 12,7 mm (media pulgada).</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nueva</translation>
    </message>
    <message>
        <source>Sidewall height is the whole section height, width × series; the main window&apos;s table shows the section height less 12.7 mm (half an inch).</source>
        <translation>La altura del costado es la altura de sección completa, ancho × serie; la tabla de la ventana principal muestra la altura de sección menos 12,7 mm (media pulgada).</translation>
    </message>
    <message>
        <source>Sidewall height is the whole section height, width × series: %1. The main window&apos;s table shows %2 less 12.7 mm (half an inch) as its Section Height: %3.</source>
        <extracomment>%1 the sides&apos; sums, %2 &quot;each&quot; or &quot;it&quot;, %3 the sides&apos; section heights as the main table shows them</extracomment>
        <translation>La altura del costado es la altura de sección completa, ancho × serie: %1. La tabla de la ventana principal muestra %2 menos 12,7 mm (media pulgada) como su Altura de sección: %3.</translation>
    </message>
    <message>
        <source>each</source>
        <translation>cada altura</translation>
    </message>
    <message>
        <source>it</source>
        <translation>esa altura</translation>
    </message>
    <message>
        <source>measured diameter cleared: the original size is %1</source>
        <translation>diámetro medido borrado: la medida original es %1</translation>
    </message>
    <message>
        <source>measured diameter cleared: the new size is %1</source>
        <translation>diámetro medido borrado: la medida nueva es %1</translation>
    </message>
    <message>
        <source>nominal size used</source>
        <translation>se usa la medida nominal</translation>
    </message>
    <message>
        <source>not a tire diameter (612 mm, or inches, as 24.1)</source>
        <translation>no es un diámetro de llanta (612 mm, o pulgadas, como 24.1)</translation>
    </message>
    <message>
        <source>not a tire diameter (inches, as 24.1, or 612 mm)</source>
        <translation>no es un diámetro de llanta (pulgadas, como 24.1, o 612 mm)</translation>
    </message>
    <message>
        <source>measured diameters</source>
        <translation>diámetros medidos</translation>
    </message>
    <message>
        <source>measured diameter of the original tire</source>
        <translation>diámetro medido de la llanta original</translation>
    </message>
    <message>
        <source>measured diameter of the new tire</source>
        <translation>diámetro medido de la llanta nueva</translation>
    </message>
    <message>
        <source>The speed, odometer, calibrator and gearing figures use the %1.</source>
        <extracomment>%1 &quot;nominal diameters&quot; or which measured diameters</extracomment>
        <translation>Base de las cifras de velocidad, odómetro, calibrador y relaciones: %1.</translation>
    </message>
    <message>
        <source>nominal diameters</source>
        <translation>diámetros nominales</translation>
    </message>
    <message>
        <source>Circumference and revolutions are geometric figures (pi × the overall diameter). Published figures, measured under load, run a few percent higher; see the loaded estimate below.</source>
        <translation>La circunferencia y las revoluciones son cifras geométricas (pi × el diámetro total). Las cifras publicadas, medidas con carga, resultan unos pocos por ciento más altas; vea el estimado con carga más abajo.</translation>
    </message>
    <message>
        <source>Loaded estimate (circumference about 3% smaller, as makers measure): original %1 rev/km, new %2 rev/km.</source>
        <translation>Estimado con carga (circunferencia alrededor de 3% menor, como miden los fabricantes): original %1 rev/km, nueva %2 rev/km.</translation>
    </message>
    <message>
        <source>Loaded estimate (circumference about 3% smaller, as makers measure): original %1 rev/mi, new %2 rev/mi.</source>
        <translation>Estimado con carga (circunferencia alrededor de 3% menor, como miden los fabricantes): original %1 rev/mi, nueva %2 rev/mi.</translation>
    </message>
    <message>
        <source>%1 (main speedometer)</source>
        <translation>%1 (velocímetro principal)</translation>
    </message>
    <message>
        <source>%1 (gauge: %2)</source>
        <extracomment>%1 the actual speed, %2 the whole figure of the main window&apos;s actual-speed readout</extracomment>
        <translation>%1 (indicador: %2)</translation>
    </message>
    <message>
        <source>When the odometer reads %1 miles, the vehicle has gone %2 miles (%3)</source>
        <translation>Cuando el odómetro marca %1 millas, el vehículo ha recorrido %2 millas (%3)</translation>
    </message>
    <message>
        <source>When the odometer reads %1 km, the vehicle has gone %2 km (%3)</source>
        <translation>Cuando el odómetro marca %1 km, el vehículo ha recorrido %2 km (%3)</translation>
    </message>
    <message>
        <source>Correction factor (new ÷ original diameter): %1.</source>
        <translation>Factor de corrección (diámetro nuevo ÷ original): %1.</translation>
    </message>
    <message>
        <source>For a speedometer calibrator, the new tire turns %1 times a kilometre (%2 times a mile).</source>
        <translation>Para un calibrador de velocímetro, la llanta nueva da %1 vueltas por kilómetro (%2 vueltas por milla).</translation>
    </message>
    <message>
        <source>For a speedometer calibrator, the new tire turns %1 times a mile (%2 times a kilometre).</source>
        <translation>Para un calibrador de velocímetro, la llanta nueva da %1 vueltas por milla (%2 vueltas por kilómetro).</translation>
    </message>
    <message>
        <source>No usable final drive ratio is given: the figures use %1.</source>
        <translation>No se dio una relación final del diferencial utilizable: las cifras usan %1.</translation>
    </message>
    <message>
        <source>%1 is outside the usual range of %2 to %3.</source>
        <translation>%1 está fuera del rango habitual de %2 a %3.</translation>
    </message>
    <message>
        <source>Speed and gearing (final drive %1, direct top gear)</source>
        <translation>Velocidad y relaciones (diferencial %1, última marcha directa)</translation>
    </message>
    <message>
        <source>reads true</source>
        <translation>marca exacto</translation>
    </message>
    <message>
        <source>reads %1% high</source>
        <extracomment>a speedometer&apos;s error, in percent</extracomment>
        <translation>marca %1% de más</translation>
    </message>
    <message>
        <source>reads %1% low</source>
        <translation>marca %1% de menos</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <extracomment>engine speed, revolutions per minute</extracomment>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Final drive that restores the original engine speed on the new tires: %1</source>
        <translation>Diferencial que restablece las RPM originales con las llantas nuevas: %1</translation>
    </message>
    <message>
        <source>Nearest common ring-and-pinion ratios (engine speed at %1 km/h; the error of a speedometer driven from the transmission):</source>
        <translation>Relaciones de corona y piñón comunes más cercanas (RPM a %1 km/h; el error de un velocímetro accionado desde la transmisión):</translation>
    </message>
    <message>
        <source>Nearest common ring-and-pinion ratios (engine speed at %1 mph; the error of a speedometer driven from the transmission):</source>
        <translation>Relaciones de corona y piñón comunes más cercanas (RPM a %1 mph; el error de un velocímetro accionado desde la transmisión):</translation>
    </message>
    <message>
        <source>%1: %2 at %3, speedometer %4</source>
        <extracomment>%1 a final drive ratio, %2 the engine speed, %3 the road speed, %4 the speedometer&apos;s error (&quot;reads 2.0% high&quot;)</extracomment>
        <translation>%1: %2 a %3, velocímetro %4</translation>
    </message>
    <message>
        <source>Caution: the circumferences differ by %1, more than 1/4 inch (6.35 mm). Four-wheel and all-wheel drive vehicles need all four tires replaced together.</source>
        <translation>Precaución: las circunferencias difieren en %1, más de 1/4 de pulgada (6,35 mm). Los vehículos con tracción 4x4 o integral requieren cambiar las cuatro llantas juntas.</translation>
    </message>
    <message>
        <source>The circumferences differ by %1, within 1/4 inch (6.35 mm).</source>
        <translation>Las circunferencias difieren en %1, dentro de 1/4 de pulgada (6,35 mm).</translation>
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
        <translation>Elija el índice de carga y el índice de velocidad de ambas llantas para la revisión.</translation>
    </message>
    <message>
        <source>as a passenger tire replacing a light-truck tire, the new tire carries %1 kg / %2 = %3 kg (%4 lb)</source>
        <translation>como llanta de pasajero que sustituye a una de camioneta ligera, la llanta nueva soporta %1 kg / %2 = %3 kg (%4 lb)</translation>
    </message>
    <message>
        <source>the new tire carries %1 kg (%2 lb)</source>
        <translation>la llanta nueva soporta %1 kg (%2 lb)</translation>
    </message>
    <message>
        <source>Load: %1, the original %2 kg (%3 lb): enough.</source>
        <extracomment>%1 what the new tire carries, %2 and %3 what the original carries</extracomment>
        <translation>Carga: %1, la original %2 kg (%3 lb): alcanza.</translation>
    </message>
    <message>
        <source>Load: %1, the original %2 kg (%3 lb): not enough.</source>
        <translation>Carga: %1, la original %2 kg (%3 lb): no alcanza.</translation>
    </message>
    <message>
        <source>%1 (%2 km/h, %3 mph)</source>
        <extracomment>a speed symbol and its speed</extracomment>
        <translation>%1 (%2 km/h, %3 mph)</translation>
    </message>
    <message>
        <source>Speed: the new tire %1, the original %2: enough.</source>
        <translation>Velocidad: la llanta nueva %1, la original %2: alcanza.</translation>
    </message>
    <message>
        <source>Speed: the new tire %1, the original %2: not enough.</source>
        <translation>Velocidad: la llanta nueva %1, la original %2: no alcanza.</translation>
    </message>
    <message>
        <source>The new tire&apos;s load and speed ratings are equal to or greater than the original&apos;s.</source>
        <translation>Los índices de carga y velocidad de la llanta nueva son iguales o mayores que los de la original.</translation>
    </message>
    <message>
        <source>The new tire&apos;s ratings are below the original&apos;s: it is not a suitable replacement.</source>
        <translation>Los índices de la llanta nueva son menores que los de la original: no es un reemplazo adecuado.</translation>
    </message>
    <message>
        <source>%1 gears are given; a transmission has at most %2</source>
        <translation>se dieron %1 marchas; una transmisión tiene como máximo %2</translation>
    </message>
    <message>
        <source>gear %1, &quot;%2&quot;, is not a ratio such as 4.17</source>
        <translation>la marcha %1, &quot;%2&quot;, no es una relación como 4.17</translation>
    </message>
    <message>
        <source>gear %1, %2, is outside %3 to %4</source>
        <translation>la marcha %1, %2, está fuera de %3 a %4</translation>
    </message>
    <message>
        <source>low range &quot;%1&quot; is not a ratio from %2 to %3</source>
        <translation>el rango bajo &quot;%1&quot; no es una relación de %2 a %3</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>a gear, as in &quot;In sixth gear at 70 mph&quot;</extracomment>
        <translation>primera</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercera</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarta</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinta</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sexta</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>séptima</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>octava</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>novena</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>décima</translation>
    </message>
    <message>
        <source>%1st</source>
        <extracomment>a gear&apos;s number as an ordinal: 1st, 2nd, 3rd, 4th (each language&apos;s own endings)</extracomment>
        <translation>%1.ª</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.ª</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.ª</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.ª</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Marcha</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>rpm at %1 %2</source>
        <extracomment>a column: engine speed at a road speed (%1 the number, %2 its unit)</extracomment>
        <translation>rpm a %1 %2</translation>
    </message>
    <message>
        <source>%1 at %2 rpm</source>
        <extracomment>a column: road speed (%1 its unit) at an engine speed</extracomment>
        <translation>%1 a %2 rpm</translation>
    </message>
    <message>
        <source> × low range %1</source>
        <extracomment>a factor of the crawl ratio, after &quot;first gear&quot;</extracomment>
        <translation> × reductora %1</translation>
    </message>
    <message>
        <source>Crawl ratio (first gear%1 × final drive): %2 on the original tires</source>
        <extracomment>%1 nothing or &quot; × low range 2.72&quot;</extracomment>
        <translation>Relación de arrastre (primera marcha%1 × diferencial): %2 con las llantas originales</translation>
    </message>
    <message>
        <source>, %1 on the new, referred to the original size (%2%)</source>
        <extracomment>follows &quot;Crawl ratio (...): 42.31 on the original tires&quot;</extracomment>
        <translation>, %1 con las nuevas, referida a la medida original (%2%)</translation>
    </message>
    <message>
        <source>In %1 gear at %2 %3: %4 rpm on the original tires, %5 on the new.</source>
        <extracomment>%1 the gear&apos;s word (&quot;sixth&quot;), %2 and %3 the road speed and its unit</extracomment>
        <translation>En %1 marcha a %2 %3: %4 rpm con las llantas originales, %5 con las nuevas.</translation>
    </message>
    <message>
        <source>At an indicated %1 %2 the new tires travel at %3 %2 (%4 %2).</source>
        <extracomment>%1 the indicated speed, %2 its unit, %3 the actual speed, %4 the difference</extracomment>
        <translation>Cuando el velocímetro marca %1 %2, las llantas nuevas van a %3 %2 (%4 %2).</translation>
    </message>
    <message>
        <source>4-speed automatic with overdrive</source>
        <translation>Automática de 4 velocidades con overdrive</translation>
    </message>
    <message>
        <source>5-speed manual</source>
        <translation>Manual de 5 velocidades</translation>
    </message>
    <message>
        <source>6-speed manual</source>
        <translation>Manual de 6 velocidades</translation>
    </message>
    <message>
        <source>6-speed automatic</source>
        <translation>Automática de 6 velocidades</translation>
    </message>
    <message>
        <source>8-speed automatic</source>
        <translation>Automática de 8 velocidades</translation>
    </message>
    <message>
        <source>10-speed automatic</source>
        <translation>Automática de 10 velocidades</translation>
    </message>
    <message>
        <source>%1 (gauge: %2 km/h)</source>
        <extracomment>%1 the actual speed, %2 the whole figure of the main window&apos;s actual-speed readout, in km/h</extracomment>
        <translation>%1 (indicador: %2 km/h)</translation>
    </message>
    <message>
        <source>%1: above %2 km/h / above %3 mph</source>
        <extracomment>the speed symbol (Y) and its speed, which has no upper end</extracomment>
        <translation>%1: más de %2 km/h / más de %3 mph</translation>
    </message>
    <message>
        <source>%1 (above %2 km/h, above %3 mph)</source>
        <extracomment>the speed symbol (Y) and its speed, which has no upper end</extracomment>
        <translation>%1 (más de %2 km/h, más de %3 mph)</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Tread Width</source>
        <translation>Ancho de piso</translation>
    </message>
    <message>
        <source>Section Width</source>
        <translation>Ancho de sección</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>the first of two lines beside the section height&apos;s arrow: &quot;Section&quot; over &quot;Height&quot;</extracomment>
        <translation>Altura de</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>the second of two lines beside the section height&apos;s arrow: &quot;Section&quot; over &quot;Height&quot;</extracomment>
        <translation>sección</translation>
    </message>
    <message>
        <source>Rim Width</source>
        <translation>Ancho de rin</translation>
    </message>
    <message>
        <source>Rim Diameter</source>
        <translation>Diámetro de rin</translation>
    </message>
    <message>
        <source>Tire Diameter</source>
        <translation>Diámetro total</translation>
    </message>
</context>
<context>
    <name>Equivalents</name>
    <message>
        <source>metric sizes only</source>
        <translation>solo medidas métricas</translation>
    </message>
    <message>
        <source>flotation sizes only</source>
        <translation>solo medidas de flotación</translation>
    </message>
    <message>
        <source>rims of %1 inches</source>
        <translation>rines de %1 pulgadas</translation>
    </message>
    <message>
        <source>section widths within %1% of the original&apos;s</source>
        <translation>anchos de sección dentro de %1% del original</translation>
    </message>
    <message>
        <source>larger diameters only</source>
        <translation>solo diámetros mayores</translation>
    </message>
    <message>
        <source>smaller diameters only</source>
        <translation>solo diámetros menores</translation>
    </message>
    <message>
        <source>sizes not made included</source>
        <translation>incluidas las medidas no fabricadas</translation>
    </message>
    <message>
        <source>Sizes within %1% of the overall diameter of %2 (%3 mm, %4)</source>
        <translation>Medidas dentro de %1% del diámetro total de %2 (%3 mm, %4)</translation>
    </message>
    <message>
        <source>Sizes within %1% of the overall diameter of %2 (%3, %4 mm)</source>
        <translation>Medidas dentro de %1% del diámetro total de %2 (%3, %4 mm)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Section width</source>
        <translation>Ancho de sección</translation>
    </message>
    <message>
        <source>At 100 km/h indicated</source>
        <translation>A 100 km/h indicados</translation>
    </message>
    <message>
        <source>At 60 mph indicated</source>
        <translation>A 60 mph indicadas</translation>
    </message>
    <message>
        <source>No size is narrower than the original.</source>
        <translation>Ninguna medida es más angosta que la original.</translation>
    </message>
    <message>
        <source>No size has the original&apos;s section width.</source>
        <translation>Ninguna medida tiene el ancho de sección de la original.</translation>
    </message>
    <message>
        <source>No size is wider than the original.</source>
        <translation>Ninguna medida es más ancha que la original.</translation>
    </message>
    <message>
        <source>Width change within</source>
        <translation>Cambio de ancho dentro de</translation>
    </message>
    <message>
        <source>No size is within ±%1 % of the original&apos;s section width. Widen &quot;Width change within&quot;.</source>
        <translation>Ninguna medida está dentro de ±%1 % del ancho de sección de la original. Amplíe &quot;Cambio de ancho dentro de&quot;.</translation>
    </message>
    <message>
        <source> Set &quot;Section width&quot; to All.</source>
        <translation> Ponga &quot;Ancho de sección&quot; en Todas.</translation>
    </message>
    <message>
        <source>No size is larger in diameter than the original.</source>
        <translation>Ninguna medida tiene mayor diámetro que la original.</translation>
    </message>
    <message>
        <source>No size is smaller in diameter than the original.</source>
        <translation>Ninguna medida tiene menor diámetro que la original.</translation>
    </message>
    <message>
        <source> Set &quot;Diameter&quot; to Either.</source>
        <translation> Ponga &quot;Diámetro&quot; en Cualquiera.</translation>
    </message>
    <message>
        <source>Rim</source>
        <translation>Rin</translation>
    </message>
    <message>
        <source>No size fits a %1-inch rim.</source>
        <translation>Ninguna medida corresponde a un rin de %1 pulgadas.</translation>
    </message>
    <message>
        <source>No size fits rims of %1 inches.</source>
        <translation>Ninguna medida corresponde a rines de %1 pulgadas.</translation>
    </message>
    <message>
        <source> Set &quot;Rim&quot; to All rims.</source>
        <translation> Ponga &quot;Rin&quot; en Todos los rines.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>No metric size.</source>
        <translation>Ninguna medida métrica.</translation>
    </message>
    <message>
        <source>No flotation size.</source>
        <translation>Ninguna medida de flotación.</translation>
    </message>
    <message>
        <source> Set &quot;Kind&quot; to All.</source>
        <translation> Ponga &quot;Tipo&quot; en Todas.</translation>
    </message>
    <message>
        <source>Include sizes not made</source>
        <translation>Incluir medidas no fabricadas</translation>
    </message>
    <message>
        <source>No size that makers list meets the filters. Tick &quot;Include sizes not made&quot;.</source>
        <translation>Ninguna medida de las que listan los fabricantes cumple los filtros. Marque &quot;Incluir medidas no fabricadas&quot;.</translation>
    </message>
    <message>
        <source>Within</source>
        <translation>Dentro de</translation>
    </message>
    <message>
        <source>No size is within %1 % of the original&apos;s diameter. Raise &quot;Within&quot;.</source>
        <translation>Ninguna medida está dentro de %1 % del diámetro de la original. Aumente &quot;Dentro de&quot;.</translation>
    </message>
    <message>
        <source>No size can be compared: the original size&apos;s section width is not known.</source>
        <translation>No se puede comparar ninguna medida: no se conoce el ancho de sección de la medida original.</translation>
    </message>
    <message>
        <source>No size meets these filters together. Loosen %1 and %2.</source>
        <translation>Ninguna medida cumple estos filtros a la vez. Relaje %1 y %2.</translation>
    </message>
    <message>
        <source>No size is within %1 % of the original&apos;s diameter.</source>
        <translation>Ninguna medida está dentro de %1 % del diámetro de la original.</translation>
    </message>
</context>
<context>
    <name>Fitment</name>
    <message>
        <source>within the approved range</source>
        <extracomment>a rim width against the range the tire&apos;s maker approves</extracomment>
        <translation>dentro del rango aprobado</translation>
    </message>
    <message>
        <source>narrower than approved</source>
        <translation>más angosto que lo aprobado</translation>
    </message>
    <message>
        <source>wider than approved</source>
        <translation>más ancho que lo aprobado</translation>
    </message>
    <message>
        <source>-%1 to +%1 mm</source>
        <extracomment>the offsets a narrow rim takes, in millimetres</extracomment>
        <translation>-%1 a +%1 mm</translation>
    </message>
    <message>
        <source>-100 to +100 mm</source>
        <translation>-100 a +100 mm</translation>
    </message>
    <message>
        <source>%1 to %2 mm</source>
        <extracomment>the backspacings a wheel may have, in millimetres</extracomment>
        <translation>de %1 a %2 mm</translation>
    </message>
    <message>
        <source>%1 to %2 inches</source>
        <extracomment>the backspacings a wheel may have, in inches</extracomment>
        <translation>de %1 a %2 pulgadas</translation>
    </message>
    <message>
        <source>%1 is not a wheel; write it as 7x15+35, 7Jx15 ET35 or 15x7 +35 (width and diameter in inches, offset in mm)</source>
        <translation>%1 no es un rin; escríbalo como 7x15+35, 7Jx15 ET35 o 15x7 +35 (ancho y diámetro en pulgadas, desplazamiento en mm)</translation>
    </message>
    <message>
        <source>%1 has no offset; give it signed or after ET, as in 7x15+35, 7x15 ET0 or 17x9-12</source>
        <translation>%1 no tiene desplazamiento; dé el signo o póngalo después de ET, como en 7x15+35, 7x15 ET0 o 17x9-12</translation>
    </message>
    <message>
        <source>%1 does not fit the tire: its diameter must be the tire&apos;s rim diameter, %2 inches</source>
        <translation>%1 no corresponde a la llanta: su diámetro debe ser el diámetro de rin de la llanta, %2 pulgadas</translation>
    </message>
    <message>
        <source>%1: the rim width %2 is not one of %3</source>
        <translation>%1: el ancho de rin %2 no es uno de %3</translation>
    </message>
    <message>
        <source>%1: the offset %2 mm is outside %3</source>
        <translation>%1: el desplazamiento de %2 mm está fuera de %3</translation>
    </message>
    <message>
        <source>%1: the offset %2 mm would put the mounting face outside the wheel; a %3-inch rim takes %4</source>
        <translation>%1: un desplazamiento de %2 mm dejaría la cara de montaje fuera del rin; un rin de %3 pulgadas admite de %4</translation>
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
        <translation>%1 a %2 in (%3 a %4 mm)</translation>
    </message>
    <message>
        <source>%1 to %2 in</source>
        <extracomment>the approved rim widths, in inches</extracomment>
        <translation>%1 a %2 in</translation>
    </message>
    <message>
        <source>%1 mm (%2 in)</source>
        <extracomment>a length in millimetres and in inches</extracomment>
        <translation>%1 mm (%2 in)</translation>
    </message>
    <message>
        <source>inner %1</source>
        <extracomment>the picture&apos;s mark of the inner sidewall&apos;s move: &quot;inner +7.0 mm (+0.28 in)&quot;</extracomment>
        <translation>interior %1</translation>
    </message>
    <message>
        <source>outer %1</source>
        <extracomment>the picture&apos;s mark of the outer sidewall&apos;s move: &quot;outer +17.0 mm (+0.67 in)&quot;</extracomment>
        <translation>exterior %1</translation>
    </message>
    <message>
        <source>Wheels and fitment</source>
        <translation>Rines y montaje</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the column of the original tire and wheel</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>the column of the new tire and wheel</extracomment>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>the column of the change from the original to the new</extracomment>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rin</translation>
    </message>
    <message>
        <source>Measuring rim</source>
        <translation>Rin de medición</translation>
    </message>
    <message>
        <source>Approved rim widths</source>
        <translation>Anchos de rin aprobados</translation>
    </message>
    <message>
        <source>This rim width</source>
        <translation>Este ancho de rin</translation>
    </message>
    <message>
        <source>Backspacing</source>
        <extracomment>from the hub mounting face to the wheel&apos;s inner edge</extracomment>
        <translation>Backspacing</translation>
    </message>
    <message>
        <source>Front spacing</source>
        <extracomment>from the hub mounting face to the wheel&apos;s outer edge</extracomment>
        <translation>Espacio frontal</translation>
    </message>
    <message>
        <source>Section width on this rim</source>
        <translation>Ancho de sección en este rin</translation>
    </message>
    <message>
        <source>Inner sidewall from the mounting face</source>
        <translation>Costado interior desde la cara de montaje</translation>
    </message>
    <message>
        <source>Outer sidewall from the mounting face</source>
        <translation>Costado exterior desde la cara de montaje</translation>
    </message>
    <message>
        <source>Closer to the suspension by</source>
        <translation>Más cerca de la suspensión por</translation>
    </message>
    <message>
        <source>Further out toward the fender by</source>
        <translation>Más afuera hacia la salpicadera por</translation>
    </message>
    <message>
        <source>Track width</source>
        <translation>Ancho de vía</translation>
    </message>
    <message>
        <source>Scrub radius</source>
        <translation>Radio de pivote</translation>
    </message>
    <message>
        <source>The approved rim widths are this program&apos;s approximation of the makers&apos; tables; the tire maker&apos;s data book decides.</source>
        <translation>Los anchos de rin aprobados son una aproximación de este programa a las tablas de los fabricantes; manda el manual de datos del fabricante de la llanta.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>mounting face</source>
        <extracomment>the picture&apos;s mark of the hub mounting face</extracomment>
        <translation>cara de montaje</translation>
    </message>
    <message>
        <source>← suspension</source>
        <extracomment>the picture&apos;s direction toward the vehicle&apos;s suspension, arrow pointing left</extracomment>
        <translation>← suspensión</translation>
    </message>
    <message>
        <source>fender →</source>
        <extracomment>the picture&apos;s direction toward the fender, arrow pointing right</extracomment>
        <translation>salpicadera →</translation>
    </message>
    <message>
        <source>original</source>
        <extracomment>the picture&apos;s legend: the original assembly, drawn as an outline</extracomment>
        <translation>original</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>the picture&apos;s legend: the new assembly, filled</extracomment>
        <translation>nueva</translation>
    </message>
    <message>
        <source>Enter a rim width and an offset</source>
        <translation>Escriba un ancho de rin y un desplazamiento</translation>
    </message>
    <message>
        <source>Positions are measured from the hub mounting face; a positive change is closer to the suspension on the inner side (the inner sidewall, the backspacing) and further out toward the fender on the outer side (the outer sidewall, the front spacing).</source>
        <translation>Las posiciones se miden desde la cara de montaje de la maza; un cambio positivo es más cerca de la suspensión del lado interior (el costado interior, el backspacing) y más afuera hacia la salpicadera del lado exterior (el costado exterior, el espacio frontal).</translation>
    </message>
    <message>
        <source>%1 to %2 inches in steps of %3</source>
        <extracomment>the rim widths a wheel may have: &quot;3.5 to 17 inches in steps of 0.5&quot;</extracomment>
        <translation>de %1 a %2 pulgadas en pasos de %3</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>an offset in millimetres: &quot;+33.0 mm&quot;</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>none on this rim width</source>
        <extracomment>no wheel of the new rim width has the offset that keeps the inner sidewall in place</extracomment>
        <translation>ninguno con este ancho</translation>
    </message>
    <message>
        <source>Backspacing, same inner clearance</source>
        <extracomment>the row of the new wheel&apos;s backspacing that keeps the inner sidewall where the original&apos;s is</extracomment>
        <translation>Backspacing, mismo espacio interior</translation>
    </message>
    <message>
        <source>Offset, same inner clearance</source>
        <extracomment>the row of the new wheel&apos;s offset that keeps the inner sidewall where the original&apos;s is</extracomment>
        <translation>Desplazamiento, mismo espacio interior</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>ORIGINAL SIZE</source>
        <translation>MEDIDA ORIGINAL</translation>
    </message>
    <message>
        <source>NEW SIZE</source>
        <translation>MEDIDA NUEVA</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <extracomment>the change from the original to the new size</extracomment>
        <translation>CAMBIO</translation>
    </message>
    <message>
        <source>EXTRA CLEARANCE EACH SIDE</source>
        <translation>HOLGURA EXTRA POR LADO</translation>
    </message>
    <message>
        <source>Tire Diameter</source>
        <translation>Diám. total</translation>
    </message>
    <message>
        <source>Section Width</source>
        <translation>Ancho sección</translation>
    </message>
    <message>
        <source>Tread Width</source>
        <translation>Ancho piso</translation>
    </message>
    <message>
        <source>Section Height</source>
        <translation>Altura sección</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Rimwise Version %1.%2  Build %3</source>
        <extracomment>%1.%2 is the version, %3 the build number</extracomment>
        <translation>Rimwise versión %1.%2  compilación %3</translation>
    </message>
    <message>
        <source>Tire dimensions are based on Tire And Rim Association Standards where applicable.  </source>
        <translation>Las dimensiones de las llantas se basan en las normas de la Tire and Rim Association donde aplica.  </translation>
    </message>
    <message>
        <source>Not all sizes that can be manually entered exist as tires.  </source>
        <translation>No todas las medidas que se pueden escribir a mano existen como llantas.  </translation>
    </message>
    <message>
        <source>Rimwise cannot take into account all factors -- you must verify all fitments are proper.  </source>
        <translation>Rimwise no puede considerar todos los factores: usted debe verificar que cada montaje sea correcto.  </translation>
    </message>
    <message>
        <source>All sizes, dimensions, and calculations are APPROXIMATE.</source>
        <translation>Todas las medidas, dimensiones y cálculos son APROXIMADOS.</translation>
    </message>
    <message>
        <source>Limited support for this Freeware is available via email ONLY at: %1</source>
        <extracomment>%1 is the support e-mail address</extracomment>
        <translation>Soporte limitado para este programa gratuito SOLO por correo electrónico en: %1</translation>
    </message>
    <message>
        <source>Try our LugLedger torque log!</source>
        <translation>¡Pruebe el registro LugLedger!</translation>
    </message>
</context>
<context>
    <name>Rimwise::CandidatesWindow</name>
    <message>
        <source>Candidate sizes for the vehicle, side by side</source>
        <translation>Medidas candidatas para el vehículo, lado a lado</translation>
    </message>
    <message>
        <source>Candidates</source>
        <translation>Candidatas</translation>
    </message>
    <message>
        <source>Rimwise - Candidates</source>
        <translation>Rimwise - Candidatas</translation>
    </message>
    <message>
        <source>A name for the vehicle, kept in its file</source>
        <translation>Un nombre para el vehículo, guardado en su archivo</translation>
    </message>
    <message>
        <source>Vehicle name</source>
        <translation>Nombre del vehículo</translation>
    </message>
    <message>
        <source>The original and each candidate; Enter chooses a candidate, Delete removes it</source>
        <translation>La original y cada candidata; Enter elige una candidata, Supr la elimina</translation>
    </message>
    <message>
        <source>Candidates table</source>
        <translation>Tabla de candidatas</translation>
    </message>
    <message>
        <source>A size to add, as written on the sidewall or in a listing, such as LT285/70R17 121/118S; Enter adds it</source>
        <translation>Una medida para agregar, como viene en el costado o en un listado, por ejemplo LT285/70R17 121/118S; Enter la agrega</translation>
    </message>
    <message>
        <source>Candidate size</source>
        <translation>Medida candidata</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>Adds the size typed</source>
        <translation>Agrega la medida escrita</translation>
    </message>
    <message>
        <source>Add typed size</source>
        <translation>Agregar medida escrita</translation>
    </message>
    <message>
        <source>Add the &amp;new size</source>
        <translation>Agregar la medida &amp;nueva</translation>
    </message>
    <message>
        <source>Adds the main window&apos;s new size to the candidates</source>
        <translation>Agrega la medida nueva de la ventana principal a las candidatas</translation>
    </message>
    <message>
        <source>Add the new size</source>
        <translation>Agregar la medida nueva</translation>
    </message>
    <message>
        <source>A note on the vehicle, kept in its file</source>
        <translation>Una nota sobre el vehículo, guardada en su archivo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Vehicle:</source>
        <translation>&amp;Vehículo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Medida:</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ota:</translation>
    </message>
    <message>
        <source>Remove candidate</source>
        <translation>Quitar candidata</translation>
    </message>
    <message>
        <source>Save vehicle</source>
        <translation>Guardar vehículo</translation>
    </message>
    <message>
        <source>Type a size to add it to the candidates</source>
        <translation>Escriba una medida para agregarla a las candidatas</translation>
    </message>
</context>
<context>
    <name>Rimwise::ComparisonGrid</name>
    <message>
        <source>Size comparison</source>
        <translation>Comparación de medidas</translation>
    </message>
</context>
<context>
    <name>Rimwise::DetailsWindow</name>
    <message>
        <source>e.g. 612 mm or 24.1</source>
        <translation>p. ej. 612 mm o 24.1</translation>
    </message>
    <message>
        <source>e.g. 24.1 or 612 mm</source>
        <translation>p. ej. 24.1 o 612 mm</translation>
    </message>
    <message>
        <source>Engine speed at 90, 100 and 120 km/h on the original and the new tires</source>
        <translation>RPM del motor a 90, 100 y 120 km/h con las llantas originales y las nuevas</translation>
    </message>
    <message>
        <source>Engine speed at 55, 65 and 75 mph on the original and the new tires</source>
        <translation>RPM del motor a 55, 65 y 75 mph con las llantas originales y las nuevas</translation>
    </message>
    <message>
        <source>Speed and gearing details of the two sizes</source>
        <translation>Detalles de velocidad y relaciones de las dos medidas</translation>
    </message>
    <message>
        <source>Rimwise - Details</source>
        <translation>Rimwise - Detalles</translation>
    </message>
    <message>
        <source>Closes the details window</source>
        <translation>Cierra la ventana de detalles</translation>
    </message>
    <message>
        <source>Dimensions and revolutions</source>
        <translation>Dimensiones y revoluciones</translation>
    </message>
    <message>
        <source>Overall diameter, circumference, revolutions, section width and sidewall height of the original and the new tire, and the change</source>
        <translation>Diámetro total, circunferencia, revoluciones, ancho de sección y altura del costado de la llanta original y la nueva, y el cambio</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Speedometer and actual speed</source>
        <translation>Velocímetro y velocidad real</translation>
    </message>
    <message>
        <source>What the speedometer shows against the actual speed on the new tires</source>
        <translation>Lo que marca el velocímetro frente a la velocidad real con las llantas nuevas</translation>
    </message>
    <message>
        <source>Speedometer shows</source>
        <translation>El velocímetro marca</translation>
    </message>
    <message>
        <source>Actual speed</source>
        <translation>Velocidad real</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Measured diameters</source>
        <translation>Diámetros medidos</translation>
    </message>
    <message>
        <source>A measured overall diameter for each tire, used instead of the nominal one</source>
        <translation>Un diámetro total medido para cada llanta, usado en lugar del nominal</translation>
    </message>
    <message>
        <source>Inches or millimetres, as typed; empty for the nominal size</source>
        <translation>Pulgadas o milímetros, tal como se escriben; vacío para la medida nominal</translation>
    </message>
    <message>
        <source>Measured diameter of the original tire</source>
        <translation>Diámetro medido de la llanta original</translation>
    </message>
    <message>
        <source>Original tire:</source>
        <translation>Llanta original:</translation>
    </message>
    <message>
        <source>Measured diameter of the new tire</source>
        <translation>Diámetro medido de la llanta nueva</translation>
    </message>
    <message>
        <source>New tire:</source>
        <translation>Llanta nueva:</translation>
    </message>
    <message>
        <source>Odometer and calibration</source>
        <translation>Odómetro y calibración</translation>
    </message>
    <message>
        <source>How far the odometer is off, and the speedometer calibrator&apos;s figures</source>
        <translation>Cuánto se desvía el odómetro, y las cifras para el calibrador del velocímetro</translation>
    </message>
    <message>
        <source>Gearing</source>
        <translation>Relaciones</translation>
    </message>
    <message>
        <source>Engine speed on both tires and the final drive ratios that restore it</source>
        <translation>RPM del motor con ambas llantas y las relaciones de diferencial que las restablecen</translation>
    </message>
    <message>
        <source>Taken from the main window&apos;s original ratio box; changing it here leaves the main window alone</source>
        <translation>Tomada del cuadro de relación original de la ventana principal; cambiarla aquí no afecta a la ventana principal</translation>
    </message>
    <message>
        <source>Final drive ratio</source>
        <translation>Relación final del diferencial</translation>
    </message>
    <message>
        <source>Final drive ratio:</source>
        <translation>Relación del diferencial:</translation>
    </message>
    <message>
        <source>1.00 for a direct top gear, below 1 for an overdrive</source>
        <translation>1.00 para una última marcha directa, menos de 1 para un overdrive</translation>
    </message>
    <message>
        <source>Top gear ratio</source>
        <translation>Relación de la última marcha</translation>
    </message>
    <message>
        <source>Top gear (1.00 direct):</source>
        <translation>Última marcha (1.00 directa):</translation>
    </message>
    <message>
        <source>Engine speed</source>
        <translation>RPM del motor</translation>
    </message>
    <message>
        <source>Original tires</source>
        <translation>Llantas originales</translation>
    </message>
    <message>
        <source>New tires</source>
        <translation>Llantas nuevas</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Marchas</translation>
    </message>
    <message>
        <source>Engine speed in every gear on both tires, the crawl ratio, and charts</source>
        <translation>RPM del motor en cada marcha con ambas llantas, la relación de arrastre y gráficas</translation>
    </message>
    <message>
        <source>Typical ratios of a kind of transmission, to start from</source>
        <translation>Relaciones típicas de un tipo de transmisión, como punto de partida</translation>
    </message>
    <message>
        <source>Typical transmissions</source>
        <translation>Transmisiones típicas</translation>
    </message>
    <message>
        <source>Choose a typical transmission</source>
        <translation>Elija una transmisión típica</translation>
    </message>
    <message>
        <source>Start from:</source>
        <translation>Partir de:</translation>
    </message>
    <message>
        <source>The ratio of each gear, first gear first, separated by blanks or commas</source>
        <translation>La relación de cada marcha, empezando por primera, separadas por espacios o comas</translation>
    </message>
    <message>
        <source>Gear ratios</source>
        <translation>Relaciones de marchas</translation>
    </message>
    <message>
        <source>Gear ratios:</source>
        <translation>Relaciones:</translation>
    </message>
    <message>
        <source>The transfer case&apos;s low range, 1.00 to 5.00; empty for none</source>
        <translation>El rango bajo de la caja de transferencia, de 1.00 a 5.00; vacío si no tiene</translation>
    </message>
    <message>
        <source>Low range ratio</source>
        <translation>Relación de la reductora</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>no low range is typed</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Low range:</source>
        <translation>Reductora:</translation>
    </message>
    <message>
        <source>Every gear</source>
        <translation>Todas las marchas</translation>
    </message>
    <message>
        <source>Each gear&apos;s engine speed at road speeds and road speed at engine speeds, original tires / new tires</source>
        <translation>RPM del motor de cada marcha a distintas velocidades y velocidad a distintas RPM, llantas originales / llantas nuevas</translation>
    </message>
    <message>
        <source>Four-wheel and all-wheel drive</source>
        <translation>Tracción 4x4 e integral (AWD)</translation>
    </message>
    <message>
        <source>Whether the two tires&apos; circumferences agree within 1/4 inch</source>
        <translation>Si las circunferencias de ambas llantas coinciden dentro de 1/4 de pulgada</translation>
    </message>
    <message>
        <source>Load and speed ratings</source>
        <translation>Índices de carga y velocidad</translation>
    </message>
    <message>
        <source>The load index and speed symbol of each tire and whether the new tire&apos;s are enough</source>
        <translation>El índice de carga y el índice de velocidad de cada llanta, y si los de la nueva bastan</translation>
    </message>
    <message>
        <source>Load index</source>
        <translation>Índice de carga</translation>
    </message>
    <message>
        <source>Speed symbol</source>
        <translation>Índice de velocidad</translation>
    </message>
    <message>
        <source>Original tire load index</source>
        <translation>Índice de carga de la llanta original</translation>
    </message>
    <message>
        <source>Original tire speed symbol</source>
        <translation>Índice de velocidad de la llanta original</translation>
    </message>
    <message>
        <source>New tire load index</source>
        <translation>Índice de carga de la llanta nueva</translation>
    </message>
    <message>
        <source>New tire speed symbol</source>
        <translation>Índice de velocidad de la llanta nueva</translation>
    </message>
    <message>
        <source>Speedometer against the actual speed on the new tires</source>
        <translation>Velocímetro frente a la velocidad real con las llantas nuevas</translation>
    </message>
</context>
<context>
    <name>Rimwise::EquivalentsModel</name>
    <message>
        <source>plus %1 percent</source>
        <translation>más %1 por ciento</translation>
    </message>
    <message>
        <source>minus %1 percent</source>
        <translation>menos %1 por ciento</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 pulgadas</translation>
    </message>
    <message>
        <source>%1 millimetres</source>
        <translation>%1 milímetros</translation>
    </message>
    <message>
        <source>, more than 3 percent</source>
        <translation>, más de 3 por ciento</translation>
    </message>
    <message>
        <source>, more than 5 percent</source>
        <translation>, más de 5 por ciento</translation>
    </message>
    <message>
        <source>not given for a flotation size</source>
        <translation>no se da para una medida de flotación</translation>
    </message>
    <message>
        <source>%1 kilometres per hour</source>
        <translation>%1 kilómetros por hora</translation>
    </message>
    <message>
        <source>%1 miles per hour</source>
        <translation>%1 millas por hora</translation>
    </message>
    <message>
        <source>More than 5 % from the original&apos;s diameter</source>
        <translation>Más de 5 % de diferencia con el diámetro original</translation>
    </message>
    <message>
        <source>More than 3 % from the original&apos;s diameter</source>
        <translation>Más de 3 % de diferencia con el diámetro original</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Section
width</source>
        <translation>Ancho de
sección</translation>
    </message>
    <message>
        <source>Width
change</source>
        <translation>Cambio de
ancho</translation>
    </message>
    <message>
        <source>Sidewall</source>
        <extracomment>the sidewall&apos;s height</extracomment>
        <translation>Costado</translation>
    </message>
    <message>
        <source>At 100 km/h</source>
        <translation>A 100 km/h</translation>
    </message>
    <message>
        <source>At 60 mph</source>
        <translation>A 60 mph</translation>
    </message>
    <message>
        <source>The size, as the window&apos;s lists name it</source>
        <translation>La medida, como la nombran las listas de la ventana</translation>
    </message>
    <message>
        <source>Overall diameter, millimetres and inches</source>
        <translation>Diámetro total, en milímetros y pulgadas</translation>
    </message>
    <message>
        <source>Overall diameter, inches and millimetres</source>
        <translation>Diámetro total, en pulgadas y milímetros</translation>
    </message>
    <message>
        <source>Change of overall diameter from the original, marked beyond 3 % and 5 % as in the main window&apos;s table; sorts closest first</source>
        <translation>Cambio del diámetro total respecto al original, marcado más allá de 3 % y 5 % como en la tabla de la ventana principal; ordena primero las más cercanas</translation>
    </message>
    <message>
        <source>Section width, millimetres</source>
        <translation>Ancho de sección, en milímetros</translation>
    </message>
    <message>
        <source>Section width, inches</source>
        <translation>Ancho de sección, en pulgadas</translation>
    </message>
    <message>
        <source>Change of section width from the original</source>
        <translation>Cambio del ancho de sección respecto al original</translation>
    </message>
    <message>
        <source>Sidewall height, millimetres; not given for flotation sizes</source>
        <translation>Altura del costado, en milímetros; no se da para medidas de flotación</translation>
    </message>
    <message>
        <source>Sidewall height, inches; not given for flotation sizes</source>
        <translation>Altura del costado, en pulgadas; no se da para medidas de flotación</translation>
    </message>
    <message>
        <source>The actual speed while the speedometer shows 100 km/h, to a tenth</source>
        <translation>La velocidad real cuando el velocímetro marca 100 km/h, a una décima</translation>
    </message>
    <message>
        <source>The actual speed while the speedometer shows 60 mph, to a tenth</source>
        <translation>La velocidad real cuando el velocímetro marca 60 mph, a una décima</translation>
    </message>
</context>
<context>
    <name>Rimwise::EquivalentsWindow</name>
    <message>
        <source>Sizes whose overall diameter is close to the original&apos;s</source>
        <translation>Medidas cuyo diámetro total es cercano al original</translation>
    </message>
    <message>
        <source>Equivalent sizes</source>
        <translation>Medidas equivalentes</translation>
    </message>
    <message>
        <source>Rimwise - Equivalent sizes</source>
        <translation>Rimwise - Medidas equivalentes</translation>
    </message>
    <message>
        <source>The original size</source>
        <translation>La medida original</translation>
    </message>
    <message>
        <source>The largest change of overall diameter to list</source>
        <translation>El mayor cambio de diámetro total a listar</translation>
    </message>
    <message>
        <source>Within percent of the original diameter</source>
        <translation>Dentro de un porcentaje del diámetro original</translation>
    </message>
    <message>
        <source>List sizes larger or smaller in diameter than the original, or either</source>
        <translation>Listar medidas de mayor o menor diámetro que la original, o ambas</translation>
    </message>
    <message>
        <source>Diameter beside the original</source>
        <translation>Diámetro frente al original</translation>
    </message>
    <message>
        <source>Either</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Larger or smaller overall diameter than the original; a size of exactly the original&apos;s diameter is listed under Either only</source>
        <translation>Diámetro total mayor o menor que el original; una medida con exactamente el diámetro original solo aparece en Cualquiera</translation>
    </message>
    <message>
        <source>List sizes whose section width is within this much of the original&apos;s</source>
        <translation>Listar medidas cuyo ancho de sección esté dentro de este margen del original</translation>
    </message>
    <message>
        <source>Largest change of section width</source>
        <translation>Mayor cambio de ancho de sección</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>The largest change of section width (the tire&apos;s measured width, as in the Section width column) from the original&apos;s, either way</source>
        <translation>El mayor cambio de ancho de sección (el ancho medido de la llanta, como en la columna Ancho de sección) respecto al original, en uno u otro sentido</translation>
    </message>
    <message>
        <source>List sizes for every rim or for one rim diameter</source>
        <translation>Listar medidas para todos los rines o para un diámetro de rin</translation>
    </message>
    <message>
        <source>Rim diameter</source>
        <translation>Diámetro de rin</translation>
    </message>
    <message>
        <source>All rims</source>
        <translation>Todos los rines</translation>
    </message>
    <message>
        <source>List metric sizes, flotation sizes or both</source>
        <translation>Listar medidas métricas, de flotación o ambas</translation>
    </message>
    <message>
        <source>Kind of size</source>
        <translation>Tipo de medida</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrica</translation>
    </message>
    <message>
        <source>Flotation</source>
        <translation>Flotación</translation>
    </message>
    <message>
        <source>List every section width, or only narrower, the same or wider than the original</source>
        <translation>Listar todos los anchos de sección, o solo los más angostos, iguales o más anchos que el original</translation>
    </message>
    <message>
        <source>Section width beside the original</source>
        <translation>Ancho de sección frente al original</translation>
    </message>
    <message>
        <source>Narrower</source>
        <translation>Más angosta</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>Más ancha</translation>
    </message>
    <message>
        <source>Include sizes &amp;not made</source>
        <translation>Incluir medidas &amp;no fabricadas</translation>
    </message>
    <message>
        <source>List every width, series and rim combination, also those no maker lists</source>
        <translation>Listar toda combinación de ancho, serie y rin, también las que ningún fabricante ofrece</translation>
    </message>
    <message>
        <source>Include sizes not made</source>
        <translation>Incluir medidas no fabricadas</translation>
    </message>
    <message>
        <source>How many sizes are listed</source>
        <translation>Cuántas medidas se listan</translation>
    </message>
    <message>
        <source>Enter or a double-click makes the size the new size</source>
        <translation>Enter o doble clic convierte la medida en la medida nueva</translation>
    </message>
    <message>
        <source>Why no size is listed</source>
        <translation>Por qué no se lista ninguna medida</translation>
    </message>
    <message>
        <source>Wit&amp;hin</source>
        <translation>&amp;Dentro de</translation>
    </message>
    <message>
        <source>&amp;Diameter</source>
        <translation>Diá&amp;metro</translation>
    </message>
    <message>
        <source>Width &amp;change within</source>
        <translation>Cambio de an&amp;cho dentro de</translation>
    </message>
    <message>
        <source>Section &amp;width</source>
        <translation>&amp;Ancho de sección</translation>
    </message>
    <message>
        <source>&amp;Rim</source>
        <translation>&amp;Rin</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>Add to candidates</source>
        <translation>Agregar a candidatas</translation>
    </message>
    <message>
        <source>Original size %1%2, diameter %3</source>
        <translation>Medida original %1%2, diámetro %3</translation>
    </message>
    <message>
        <source> (traction tread)</source>
        <translation> (piso de tracción)</translation>
    </message>
    <message>
        <source>Original size unknown: no section width is known for it</source>
        <translation>Medida original desconocida: no se conoce su ancho de sección</translation>
    </message>
    <message>
        <source>%1 %2 within %3 %</source>
        <extracomment>the count of sizes listed: &quot;12 sizes within 3 %&quot;</extracomment>
        <translation>%1 %2 dentro de %3 %</translation>
    </message>
    <message>
        <source>size</source>
        <translation>medida</translation>
    </message>
    <message>
        <source>sizes</source>
        <translation>medidas</translation>
    </message>
</context>
<context>
    <name>Rimwise::FitmentWindow</name>
    <message>
        <source>The wheels of the two tires, whether the rim widths suit them, and where the sidewalls move</source>
        <translation>Los rines de las dos llantas, si los anchos de rin les convienen, y hacia dónde se mueven los costados</translation>
    </message>
    <message>
        <source>Rimwise - Wheels and fitment</source>
        <translation>Rimwise - Rines y montaje</translation>
    </message>
    <message>
        <source>Rim width (in)</source>
        <translation>Ancho de rin (in)</translation>
    </message>
    <message>
        <source>Offset (mm)</source>
        <translation>Desplazamiento (mm)</translation>
    </message>
    <message>
        <source>Backspacing (in)</source>
        <translation>Backspacing (in)</translation>
    </message>
    <message>
        <source>&amp;Original wheel:</source>
        <translation>Rin &amp;original:</translation>
    </message>
    <message>
        <source>Ne&amp;w wheel:</source>
        <translation>Rin &amp;nuevo:</translation>
    </message>
    <message>
        <source>Measuring rim, approved rim widths, spacings and sidewall positions of the original and the new tire on their wheels, and the changes</source>
        <translation>Rin de medición, anchos de rin aprobados, espacios y posiciones de los costados de la llanta original y la nueva en sus rines, y los cambios</translation>
    </message>
    <message>
        <source>Fitment figures</source>
        <translation>Cifras de montaje</translation>
    </message>
    <message>
        <source>Both assemblies in section seen from the front, the original as an outline and the new filled</source>
        <translation>Ambos conjuntos en corte vistos de frente, la original como contorno y la nueva rellena</translation>
    </message>
    <message>
        <source>Fitment picture</source>
        <translation>Imagen de montaje</translation>
    </message>
    <message>
        <source>Closes the wheels and fitment window</source>
        <translation>Cierra la ventana de rines y montaje</translation>
    </message>
    <message>
        <source>Backspacing (mm)</source>
        <translation>Backspacing (mm)</translation>
    </message>
    <message>
        <source>Millimetres from the mounting face to the wheel&apos;s inner edge; typing it sets the offset</source>
        <translation>Milímetros desde la cara de montaje hasta el borde interior del rin; al escribirlo se ajusta el desplazamiento</translation>
    </message>
    <message>
        <source>Inches from the mounting face to the wheel&apos;s inner edge; typing it sets the offset</source>
        <translation>Pulgadas desde la cara de montaje hasta el borde interior del rin; al escribirlo se ajusta el desplazamiento</translation>
    </message>
    <message>
        <source>Original rim width</source>
        <translation>Ancho de rin original</translation>
    </message>
    <message>
        <source>New rim width</source>
        <translation>Ancho de rin nuevo</translation>
    </message>
    <message>
        <source>Inches, %1</source>
        <extracomment>the rim width field&apos;s description: &quot;Inches, 3.5 to 17 inches in steps of 0.5&quot;</extracomment>
        <translation>Pulgadas, %1</translation>
    </message>
    <message>
        <source>Original offset</source>
        <translation>Desplazamiento original</translation>
    </message>
    <message>
        <source>New offset</source>
        <translation>Desplazamiento nuevo</translation>
    </message>
    <message>
        <source>Millimetres, %1, positive toward the street</source>
        <translation>Milímetros, de %1, positivo hacia la calle</translation>
    </message>
    <message>
        <source>Original backspacing</source>
        <translation>Backspacing original</translation>
    </message>
    <message>
        <source>New backspacing</source>
        <translation>Backspacing nuevo</translation>
    </message>
    <message>
        <source>rim width %1</source>
        <extracomment>what a field takes: &quot;rim width 3.5 to 17 inches in steps of 0.5&quot;</extracomment>
        <translation>ancho de rin %1</translation>
    </message>
    <message>
        <source>offset %1</source>
        <extracomment>what the offset field takes: &quot;offset -100 to +100 mm&quot;</extracomment>
        <translation>desplazamiento de %1</translation>
    </message>
    <message>
        <source>offset %1 on this rim</source>
        <translation>desplazamiento de %1 en este rin</translation>
    </message>
    <message>
        <source>backspacing %1</source>
        <extracomment>what the backspacing field takes: &quot;backspacing 0.31 to 8.19 inches&quot;</extracomment>
        <translation>backspacing %1</translation>
    </message>
    <message>
        <source>backspacing needs a rim width</source>
        <translation>el backspacing requiere un ancho de rin</translation>
    </message>
</context>
<context>
    <name>Rimwise::Form1</name>
    <message>
        <source>Indicated</source>
        <extracomment>a speedometer&apos;s caption: the speed the driver sees</extracomment>
        <translation>Indicada</translation>
    </message>
    <message>
        <source>Actual</source>
        <extracomment>a speedometer&apos;s caption: the speed the vehicle really travels</extracomment>
        <translation>Real</translation>
    </message>
    <message>
        <source>RPM</source>
        <extracomment>the tachometers&apos; caption: revolutions per minute</extracomment>
        <translation>RPM</translation>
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
        <translation>Más</translation>
    </message>
    <message>
        <source>Speed and gearing details</source>
        <translation>Detalles de velocidad y relaciones</translation>
    </message>
    <message>
        <source>Wheels and fitment...</source>
        <translation>Rines y montaje...</translation>
    </message>
    <message>
        <source>Find equivalent sizes</source>
        <translation>Buscar medidas equivalentes</translation>
    </message>
    <message>
        <source>Type sizes...</source>
        <translation>Escribir medidas...</translation>
    </message>
    <message>
        <source>Candidates...</source>
        <translation>Candidatas...</translation>
    </message>
    <message>
        <source>Save vehicle...</source>
        <translation>Guardar vehículo...</translation>
    </message>
    <message>
        <source>Open vehicle...</source>
        <translation>Abrir vehículo...</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Inches and mph</source>
        <translation>Pulgadas y mph</translation>
    </message>
    <message>
        <source>Millimetres and km/h</source>
        <translation>Milímetros y km/h</translation>
    </message>
    <message>
        <source>Paste a size</source>
        <translation>Pegar una medida</translation>
    </message>
    <message>
        <source>Copy comparison</source>
        <translation>Copiar comparación</translation>
    </message>
    <message>
        <source>Save comparison...</source>
        <translation>Guardar comparación...</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportar PDF...</translation>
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
        <translation>Rimwise versión %1.%2</translation>
    </message>
    <message>
        <source>Size you entered for the Original tire</source>
        <translation>Medida que usted escribió para la llanta original</translation>
    </message>
    <message>
        <source>Double Click Me!</source>
        <translation>¡Doble clic aquí!</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Información importante</translation>
    </message>
    <message>
        <source>Original size panel</source>
        <translation>Panel de la medida original</translation>
    </message>
    <message>
        <source>New size panel</source>
        <translation>Panel de la medida nueva</translation>
    </message>
    <message>
        <source>Enter Original Size </source>
        <translation>Medida original </translation>
    </message>
    <message>
        <source>Select New Size </source>
        <translation>Medida nueva </translation>
    </message>
    <message>
        <source>Switch the original tire between passenger and light truck</source>
        <translation>Cambia la llanta original entre pasajero y camioneta ligera</translation>
    </message>
    <message>
        <source>P, LT or FLT</source>
        <translation>P, LT o FLT</translation>
    </message>
    <message>
        <source>Original tire: passenger</source>
        <translation>Llanta original: de pasajero</translation>
    </message>
    <message>
        <source>Original tire: light truck</source>
        <translation>Llanta original: camioneta ligera</translation>
    </message>
    <message>
        <source>Original tire: flotation</source>
        <translation>Llanta original: flotación</translation>
    </message>
    <message>
        <source>New tire: passenger</source>
        <translation>Llanta nueva: de pasajero</translation>
    </message>
    <message>
        <source>New tire: light truck</source>
        <translation>Llanta nueva: camioneta ligera</translation>
    </message>
    <message>
        <source>New tire: flotation</source>
        <translation>Llanta nueva: flotación</translation>
    </message>
    <message>
        <source>Tread</source>
        <translation>Piso</translation>
    </message>
    <message>
        <source>Highway or traction</source>
        <translation>Carretera o tracción</translation>
    </message>
    <message>
        <source>Original tread: highway</source>
        <translation>Piso original: carretera</translation>
    </message>
    <message>
        <source>Original tread: traction</source>
        <translation>Piso original: tracción</translation>
    </message>
    <message>
        <source>Width of New Tire</source>
        <translation>Ancho de la llanta nueva</translation>
    </message>
    <message>
        <source>Click to increase tire width</source>
        <translation>Clic para aumentar el ancho de la llanta</translation>
    </message>
    <message>
        <source>Click to decrease tire width</source>
        <translation>Clic para reducir el ancho de la llanta</translation>
    </message>
    <message>
        <source>Series of New Tire</source>
        <translation>Serie de la llanta nueva</translation>
    </message>
    <message>
        <source>Click to increase tire series</source>
        <translation>Clic para aumentar la serie de la llanta</translation>
    </message>
    <message>
        <source>Click to decrease tire series</source>
        <translation>Clic para reducir la serie de la llanta</translation>
    </message>
    <message>
        <source>Wheel Diameter of New Tire</source>
        <translation>Diámetro de rin de la llanta nueva</translation>
    </message>
    <message>
        <source>Click to increase wheel diameter</source>
        <translation>Clic para aumentar el diámetro de rin</translation>
    </message>
    <message>
        <source>Click to decrease whell diameter</source>
        <translation>Clic para reducir el diámetro de rin</translation>
    </message>
    <message>
        <source>New tread: highway</source>
        <translation>Piso nuevo: carretera</translation>
    </message>
    <message>
        <source>New tread: traction</source>
        <translation>Piso nuevo: tracción</translation>
    </message>
    <message>
        <source>Tire dimension diagram</source>
        <translation>Diagrama de dimensiones de la llanta</translation>
    </message>
    <message>
        <source>Graph paper, 34 inches high</source>
        <translation>Papel cuadriculado, 34 pulgadas de alto</translation>
    </message>
    <message>
        <source>Graph paper, 28 inches high</source>
        <translation>Papel cuadriculado, 28 pulgadas de alto</translation>
    </message>
    <message>
        <source>Original wheel</source>
        <translation>Rin original</translation>
    </message>
    <message>
        <source>Original tire from the side</source>
        <translation>Llanta original de costado</translation>
    </message>
    <message>
        <source>Original tire from the front</source>
        <translation>Llanta original de frente</translation>
    </message>
    <message>
        <source>Original tread width</source>
        <translation>Ancho de piso original</translation>
    </message>
    <message>
        <source>Size you selected to compare</source>
        <translation>Medida que usted eligió para comparar</translation>
    </message>
    <message>
        <source>New wheel</source>
        <translation>Rin nuevo</translation>
    </message>
    <message>
        <source>New tire from the side</source>
        <translation>Llanta nueva de costado</translation>
    </message>
    <message>
        <source>New tire from the front</source>
        <translation>Llanta nueva de frente</translation>
    </message>
    <message>
        <source>New tread width</source>
        <translation>Ancho de piso nuevo</translation>
    </message>
    <message>
        <source>SPEEDOMETER</source>
        <translation>VELOCÍMETRO</translation>
    </message>
    <message>
        <source>Indicated speed, miles per hour</source>
        <translation>Velocidad indicada, millas por hora</translation>
    </message>
    <message>
        <source>Speedometer corner</source>
        <translation>Esquina del velocímetro</translation>
    </message>
    <message>
        <source>Click to increase speed</source>
        <translation>Clic para aumentar la velocidad</translation>
    </message>
    <message>
        <source>Click to decrease speed</source>
        <translation>Clic para reducir la velocidad</translation>
    </message>
    <message>
        <source>Speed indicated for Original tire</source>
        <translation>Velocidad indicada con la llanta original</translation>
    </message>
    <message>
        <source>Original engine speed, thousands of revolutions per minute</source>
        <translation>RPM del motor original, miles de revoluciones por minuto</translation>
    </message>
    <message>
        <source>Enter Final Ratio</source>
        <translation>Relación final</translation>
    </message>
    <message>
        <source>ACTUAL SPEED</source>
        <translation>VEL. REAL</translation>
    </message>
    <message>
        <source>Actual speed, miles per hour</source>
        <translation>Velocidad real, millas por hora</translation>
    </message>
    <message>
        <source>Speed indicated for New tire</source>
        <translation>Velocidad indicada con la llanta nueva</translation>
    </message>
    <message>
        <source>New engine speed, thousands of revolutions per minute</source>
        <translation>RPM del motor nuevas, miles de revoluciones por minuto</translation>
    </message>
    <message>
        <source>Click to exit</source>
        <translation>Clic para salir</translation>
    </message>
    <message>
        <source>More: details, equivalent sizes, copy, save, print</source>
        <translation>Más: detalles, medidas equivalentes, copiar, guardar, imprimir</translation>
    </message>
    <message>
        <source>About Rimwise</source>
        <translation>Acerca de Rimwise</translation>
    </message>
    <message>
        <source>Ratio between the Original and New tire diameters</source>
        <translation>Relación entre los diámetros de la llanta original y la nueva</translation>
    </message>
    <message>
        <source>%1 Diameter</source>
        <extracomment>a picture&apos;s caption: the tire&apos;s overall diameter, as 24.21&quot; Diameter</extracomment>
        <translation>%1 diám.</translation>
    </message>
    <message>
        <source>%1 Crossection</source>
        <extracomment>a picture&apos;s caption: the tire&apos;s section width (its cross-section), as 7.68&quot; Crossection</extracomment>
        <translation>%1 sección</translation>
    </message>
    <message>
        <source>%1 Tread</source>
        <extracomment>a picture&apos;s caption: the tread&apos;s width, as 6.14&quot; Tread</extracomment>
        <translation>%1 banda</translation>
    </message>
</context>
<context>
    <name>Rimwise::InfoDialog</name>
    <message>
        <source>Rimwise title</source>
        <translation>Título de Rimwise</translation>
    </message>
    <message>
        <source>Rimwise logo</source>
        <translation>Logotipo de Rimwise</translation>
    </message>
    <message>
        <source>I Accept</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Rimwise::LineChart</name>
    <message>
        <source>Save chart</source>
        <translation>Guardar gráfica</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>a file dialog&apos;s filter; keep &quot;(*.png)&quot;</extracomment>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>a band&apos;s name and its range of values: &quot;Cruising range: 1,500 to 2,500 rpm&quot;</extracomment>
        <translation>%1: de %2 a %3</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Guardar gráfica...</translation>
    </message>
    <message>
        <source>The chart could not be written to %1.</source>
        <translation>No se pudo escribir la gráfica en %1.</translation>
    </message>
</context>
<context>
    <name>Rimwise::PickTire</name>
    <message>
        <source>Tire gallery</source>
        <translation>Galería de llantas</translation>
    </message>
    <message>
        <source>Tire style %1</source>
        <translation>Estilo de llanta %1</translation>
    </message>
    <message>
        <source>Tire style %1 front view</source>
        <translation>Estilo de llanta %1, vista frontal</translation>
    </message>
</context>
<context>
    <name>Rimwise::PickWheel</name>
    <message>
        <source>Wheel gallery</source>
        <translation>Galería de rines</translation>
    </message>
    <message>
        <source>Wheel %1</source>
        <translation>Rin %1</translation>
    </message>
    <message>
        <source>Click Here!</source>
        <translation>¡Clic aquí!</translation>
    </message>
    <message>
        <source>Hidden face spot</source>
        <translation>Punto oculto de la cara</translation>
    </message>
</context>
<context>
    <name>Rimwise::TypeSizes</name>
    <message>
        <source>The original and new sizes typed by name</source>
        <translation>Las medidas original y nueva, escritas por nombre</translation>
    </message>
    <message>
        <source>Rimwise - Type sizes</source>
        <translation>Rimwise - Escribir medidas</translation>
    </message>
    <message>
        <source>A size as written on the sidewall or in a listing, such as %1</source>
        <translation>Una medida como viene en el costado o en un listado, por ejemplo %1</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Medida original</translation>
    </message>
    <message>
        <source>; empty to leave the new side</source>
        <translation>; vacío para dejar el lado nuevo como está</translation>
    </message>
    <message>
        <source>New size</source>
        <translation>Medida nueva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Original size:</source>
        <translation>Medida &amp;original:</translation>
    </message>
    <message>
        <source>&amp;New size:</source>
        <translation>Medida &amp;nueva:</translation>
    </message>
</context>
<context>
    <name>Rimwise::VehicleActions</name>
    <message>
        <source>Rimwise vehicles (*.%1);;All files (*)</source>
        <extracomment>the file dialogs&apos; filters; keep the patterns in brackets as they are</extracomment>
        <translation>Vehículos de Rimwise (*.%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save vehicle</source>
        <translation>Guardar vehículo</translation>
    </message>
    <message>
        <source>Open vehicle</source>
        <translation>Abrir vehículo</translation>
    </message>
    <message>
        <source>Recent vehicles</source>
        <translation>Vehículos recientes</translation>
    </message>
    <message>
        <source>The vehicle files used last</source>
        <translation>Los últimos archivos de vehículo usados</translation>
    </message>
    <message>
        <source>Rimwise - Open vehicle</source>
        <translation>Rimwise - Abrir vehículo</translation>
    </message>
    <message>
        <source>Rimwise - Save vehicle</source>
        <translation>Rimwise - Guardar vehículo</translation>
    </message>
    <message>
        <source>vehicle</source>
        <extracomment>the file name offered for a vehicle without a name</extracomment>
        <translation>vehículo</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Print comparison</source>
        <translation>Imprimir comparación</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <extracomment>a file dialog&apos;s filter; keep the part in brackets as it is</extracomment>
        <translation>Texto (*.txt)</translation>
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
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Rimwise: %1 and %2</source>
        <extracomment>the printed or exported document&apos;s title: the two sizes compared</extracomment>
        <translation>Rimwise: %1 y %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <extracomment>%1 is the file, %2 the reason</extracomment>
        <translation>No se pudo guardar %1: %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>Save comparison</source>
        <translation>Guardar comparación</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>The comparison could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>No se pudo imprimir la comparación en %1.</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>EXIT</source>
        <extracomment>the word on the main window&apos;s small sign that ends the program, in capitals; a short word keeps its letters large</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>MORE</source>
        <extracomment>the word on the main window&apos;s sign that opens the menu of the other windows, in capitals; a short word keeps its letters large</extracomment>
        <translation>MÁS</translation>
    </message>
</context>
<context>
    <name>SizeData</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Permission denied or not a readable file</source>
        <translation>Permiso denegado o el archivo no se puede leer</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del fin del archivo</translation>
    </message>
    <message>
        <source>Type mismatch: a value is not a whole number</source>
        <translation>Tipo no coincide: un valor no es un número entero</translation>
    </message>
    <message>
        <source>Overflow: a value does not fit in 16 bits</source>
        <translation>Desbordamiento: un valor no cabe en 16 bits</translation>
    </message>
    <message>
        <source>No flotation sizes are listed</source>
        <translation>No hay medidas de flotación en la lista</translation>
    </message>
    <message>
        <source>%1 file is corrupt - Error #1</source>
        <translation>El archivo %1 está dañado - Error #1</translation>
    </message>
    <message>
        <source>%1 file is corrupt - Error #2</source>
        <translation>El archivo %1 está dañado - Error #2</translation>
    </message>
    <message>
        <source>An error has occured reading file %1:<byte value="xd"/>%2</source>
        <translation>Ocurrió un error al leer el archivo %1:
%2</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <extracomment>the title of the message box that says the size data cannot be read</extracomment>
        <translation>Error de lectura de archivo</translation>
    </message>
</context>
<context>
    <name>SizeName</name>
    <message>
        <source>195/60R15, P195/60R15, LT285/75R16, 285/75R16LT, 225/45ZR17 or 33x12.50R15LT</source>
        <translation>195/60R15, P195/60R15, LT285/75R16, 285/75R16LT, 225/45ZR17 o 33x12.50R15LT</translation>
    </message>
    <message>
        <source>after the size come only a service description such as 91H or 112/109S, a load range (C, D, E or F, LRE, Load Range E, 10PR), marks such as XL, SL, RF, REINF, M+S or 3PMSF, and HWY or TRAC</source>
        <translation>después de la medida solo pueden ir una descripción de servicio como 91H o 112/109S, un rango de carga (C, D, E o F, LRE, Load Range E, 10PR), marcas como XL, SL, RF, REINF, M+S o 3PMSF, y HWY o TRAC</translation>
    </message>
    <message>
        <source>Rimwise compares passenger (P), light-truck (LT) and flotation (33x12.50R15LT) sizes</source>
        <translation>Rimwise compara medidas de pasajero (P), de camioneta ligera (LT) y de flotación (33x12.50R15LT)</translation>
    </message>
    <message>
        <source>the end</source>
        <extracomment>what the size reader found: the end of the name</extracomment>
        <translation>el final</translation>
    </message>
    <message>
        <source>expected a size such as %1</source>
        <translation>se esperaba una medida como %1</translation>
    </message>
    <message>
        <source>the width of a metric size is a whole number of millimetres, not %1</source>
        <translation>el ancho de una medida métrica es un número entero de milímetros, no %1</translation>
    </message>
    <message>
        <source>expected the series (a whole number such as 60) after the /</source>
        <translation>se esperaba la serie (un número entero como 60) después de la /</translation>
    </message>
    <message>
        <source>expected R, ZR or - between the series and the rim diameter, found %1</source>
        <translation>se esperaba R, ZR o - entre la serie y el diámetro de rin; se encontró %1</translation>
    </message>
    <message>
        <source>expected the width in inches (such as 12.50) after the x</source>
        <translation>se esperaba el ancho en pulgadas (como 12.50) después de la x</translation>
    </message>
    <message>
        <source>expected R or - between the width and the rim diameter of a flotation size, found %1</source>
        <translation>se esperaba R o - entre el ancho y el diámetro de rin de una medida de flotación; se encontró %1</translation>
    </message>
    <message>
        <source>expected / (as in 195/60R15) or x (as in 33x12.50R15LT) after %1</source>
        <translation>se esperaba / (como en 195/60R15) o x (como en 33x12.50R15LT) después de %1</translation>
    </message>
    <message>
        <source>expected the rim diameter in inches after R, ZR or -, found %1</source>
        <translation>se esperaba el diámetro de rin en pulgadas después de R, ZR o -; se encontró %1</translation>
    </message>
    <message>
        <source>a flotation size has no P, ST or T prefix; write it as %1x%2R%3LT</source>
        <translation>una medida de flotación no lleva prefijo P, ST ni T; escríbala como %1x%2R%3LT</translation>
    </message>
    <message>
        <source>a size cannot be both P (passenger) and LT (light truck)</source>
        <translation>una medida no puede ser a la vez P (pasajero) y LT (camioneta ligera)</translation>
    </message>
    <message>
        <source>a size cannot be both %1 and LT (light truck)</source>
        <translation>una medida no puede ser a la vez %1 y LT (camioneta ligera)</translation>
    </message>
    <message>
        <source>ST (trailer)</source>
        <translation>ST (remolque)</translation>
    </message>
    <message>
        <source>T (temporary spare)</source>
        <translation>T (refacción temporal)</translation>
    </message>
    <message>
        <source>LT stands both before and after the size; write it once</source>
        <translation>LT aparece antes y después de la medida; escríbalo una sola vez</translation>
    </message>
    <message>
        <source>unknown speed symbol %1 in %2; the speed symbols are L, M, N, P, Q, R, S, T, U, H, V, W, Y and (Y)</source>
        <translation>índice de velocidad desconocido %1 en %2; los índices de velocidad son L, M, N, P, Q, R, S, T, U, H, V, W, Y y (Y)</translation>
    </message>
    <message>
        <source>load index %1 in %2 is not in the load table (%3 to %4)</source>
        <translation>el índice de carga %1 en %2 no está en la tabla de cargas (%3 a %4)</translation>
    </message>
    <message>
        <source>ply rating %1: the load ranges are C (6PR), D (8PR), E (10PR) and F (12PR)</source>
        <translation>capacidad de capas %1: los rangos de carga son C (6PR), D (8PR), E (10PR) y F (12PR)</translation>
    </message>
    <message>
        <source>the tread is given twice; write HWY or TRAC once</source>
        <translation>el piso se indica dos veces; escriba HWY o TRAC una sola vez</translation>
    </message>
    <message>
        <source>expected LOAD after EXTRA, as in Extra Load</source>
        <translation>se esperaba LOAD después de EXTRA, como en Extra Load</translation>
    </message>
    <message>
        <source>expected RANGE and a letter from C to F after LOAD, as in Load Range E</source>
        <translation>se esperaba RANGE y una letra de C a F después de LOAD, como en Load Range E</translation>
    </message>
    <message>
        <source>two load ranges, %1 and %2; a tire has one</source>
        <translation>dos rangos de carga, %1 y %2; una llanta tiene uno</translation>
    </message>
    <message>
        <source>unexpected %1 after the size; %2</source>
        <extracomment>%2 says what may come after the size</extracomment>
        <translation>%1 inesperado después de la medida; %2</translation>
    </message>
    <message>
        <source>a second service description %1; a size carries one, such as 91H</source>
        <translation>una segunda descripción de servicio %1; una medida lleva una sola, como 91H</translation>
    </message>
    <message>
        <source>%1 is not a size name: %2</source>
        <translation>%1 no es un nombre de medida: %2</translation>
    </message>
    <message>
        <source>%1 is not a size Rimwise knows: %2</source>
        <translation>%1 no es una medida que Rimwise conozca: %2</translation>
    </message>
    <message>
        <source>the name is empty; expected a size such as %1</source>
        <translation>el nombre está vacío; se esperaba una medida como %1</translation>
    </message>
    <message>
        <source>a load range (%1) is a light-truck tire&apos;s; P marks a passenger size</source>
        <translation>un rango de carga (%1) es de llanta de camioneta ligera; P marca una medida de pasajero</translation>
    </message>
    <message>
        <source>ST marks a trailer tire; %1</source>
        <translation>ST marca una llanta de remolque; %1</translation>
    </message>
    <message>
        <source>T marks a temporary spare; %1</source>
        <translation>T marca una refacción temporal; %1</translation>
    </message>
    <message>
        <source>it is a numeric size (a section width in inches and no series); %1</source>
        <translation>es una medida numérica (un ancho de sección en pulgadas y sin serie); %1</translation>
    </message>
    <message>
        <source>no flotation size of %1 x %2 inches on a %3-inch rim is listed in %4</source>
        <translation>no hay ninguna medida de flotación de %1 x %2 pulgadas en rin de %3 pulgadas en %4</translation>
    </message>
    <message>
        <source>; it lists for that rim: %1</source>
        <translation>; para ese rin lista: %1</translation>
    </message>
    <message>
        <source>; it lists none for a %1-inch rim, only for rims of %2 inches</source>
        <translation>; no lista ninguna para rin de %1 pulgadas, solo para rines de %2 pulgadas</translation>
    </message>
    <message>
        <source>TRAC is offered for light-truck and flotation sizes only; a passenger size has highway tread (write LT before the size for a light-truck tire)</source>
        <translation>TRAC solo se ofrece en medidas de camioneta ligera y de flotación; una medida de pasajero tiene piso de carretera (escriba LT antes de la medida para una llanta de camioneta ligera)</translation>
    </message>
    <message>
        <source>the width %1 mm is not offered (145 to 395 mm, ending in 5)</source>
        <translation>el ancho de %1 mm no se ofrece (de 145 a 395 mm, terminado en 5)</translation>
    </message>
    <message>
        <source>the series %1 is not offered (30 to 85 in steps of 5)</source>
        <translation>la serie %1 no se ofrece (de 30 a 85 en pasos de 5)</translation>
    </message>
    <message>
        <source>the rim diameter %1 inches is not offered (12 to 24)</source>
        <translation>el diámetro de rin de %1 pulgadas no se ofrece (de 12 a 24)</translation>
    </message>
    <message>
        <source>%1 gives no section width for %2</source>
        <translation>%1 no da ancho de sección para %2</translation>
    </message>
    <message>
        <source>%1 is not offered by the window&apos;s lists</source>
        <translation>%1 no está en las listas de la ventana</translation>
    </message>
    <message>
        <source>the size read</source>
        <translation>la medida leída</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>leída como %1</translation>
    </message>
    <message>
        <source>load index %1</source>
        <translation>índice de carga %1</translation>
    </message>
    <message>
        <source>speed %1</source>
        <translation>velocidad %1</translation>
    </message>
    <message>
        <source>load range %1</source>
        <translation>rango de carga %1</translation>
    </message>
    <message>
        <source>traction tread</source>
        <translation>piso de tracción</translation>
    </message>
    <message>
        <source>nothing typed: the new side stays as it is, or follows a changed original</source>
        <translation>nada escrito: el lado nuevo queda como está, o sigue a una original cambiada</translation>
    </message>
</context>
<context>
    <name>VehicleFile</name>
    <message>
        <source>No file name was given</source>
        <translation>No se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 no es un texto</translation>
    </message>
    <message>
        <source>%1 is not valid text</source>
        <translation>%1 no es un texto válido</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1, %2, is not between %3 and %4</source>
        <translation>%1, %2, no está entre %3 y %4</translation>
    </message>
    <message>
        <source>%1 is not a size name</source>
        <translation>%1 no es un nombre de medida</translation>
    </message>
    <message>
        <source>the window cannot show it</source>
        <translation>la ventana no puede mostrarla</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, is not a size Rimwise can compare: %3</source>
        <translation>%1, &quot;%2&quot;, no es una medida que Rimwise pueda comparar: %3</translation>
    </message>
    <message>
        <source>%1 is not an object with a text and a size</source>
        <translation>%1 no es un objeto con un texto y una medida</translation>
    </message>
    <message>
        <source>%1&apos;s text</source>
        <translation>%1: texto</translation>
    </message>
    <message>
        <source>%1&apos;s size</source>
        <translation>%1: medida</translation>
    </message>
    <message>
        <source>%1 is not an object with a rim width and an offset</source>
        <translation>%1 no es un objeto con un ancho de rin y un desplazamiento</translation>
    </message>
    <message>
        <source>%1&apos;s rim width</source>
        <translation>%1: ancho de rin</translation>
    </message>
    <message>
        <source>%1&apos;s offset</source>
        <translation>%1: desplazamiento</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 no es un objeto</translation>
    </message>
    <message>
        <source>it is not a Rimwise vehicle file (its &quot;format&quot; is not &quot;%1&quot;)</source>
        <translation>no es un archivo de vehículo de Rimwise (su &quot;format&quot; no es &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>its format version is not a whole number from 1</source>
        <translation>su versión de formato no es un número entero a partir de 1</translation>
    </message>
    <message>
        <source>it was written by a newer Rimwise (format version %1; this one reads version %2)</source>
        <translation>lo escribió un Rimwise más reciente (versión de formato %1; este lee la versión %2)</translation>
    </message>
    <message>
        <source>the vehicle&apos;s name</source>
        <translation>el nombre del vehículo</translation>
    </message>
    <message>
        <source>it names no original size</source>
        <translation>no indica ninguna medida original</translation>
    </message>
    <message>
        <source>the original size</source>
        <translation>la medida original</translation>
    </message>
    <message>
        <source>the new size</source>
        <translation>la medida nueva</translation>
    </message>
    <message>
        <source>the final drive</source>
        <translation>el diferencial</translation>
    </message>
    <message>
        <source>the final drive with the new tires</source>
        <translation>el diferencial con las llantas nuevas</translation>
    </message>
    <message>
        <source>the top gear</source>
        <translation>la última marcha</translation>
    </message>
    <message>
        <source>the gear ratios</source>
        <translation>las relaciones de las marchas</translation>
    </message>
    <message>
        <source>the low range</source>
        <translation>la reductora</translation>
    </message>
    <message>
        <source>the measured diameters</source>
        <translation>los diámetros medidos</translation>
    </message>
    <message>
        <source>the original&apos;s measured diameter</source>
        <translation>el diámetro medido de la original</translation>
    </message>
    <message>
        <source>the new tire&apos;s measured diameter</source>
        <translation>el diámetro medido de la llanta nueva</translation>
    </message>
    <message>
        <source>the wheels</source>
        <translation>los rines</translation>
    </message>
    <message>
        <source>the wheels&apos; &quot;in_use&quot; is neither true nor false</source>
        <translation>el &quot;in_use&quot; de los rines no es ni true ni false</translation>
    </message>
    <message>
        <source>the original wheel</source>
        <translation>el rin original</translation>
    </message>
    <message>
        <source>the new wheel</source>
        <translation>el rin nuevo</translation>
    </message>
    <message>
        <source>its candidates are not a list of sizes</source>
        <translation>sus candidatas no son una lista de medidas</translation>
    </message>
    <message>
        <source>it has %1 candidates; at most %2 are kept</source>
        <translation>tiene %1 candidatas; se conservan como máximo %2</translation>
    </message>
    <message>
        <source>candidate %1</source>
        <translation>candidata %1</translation>
    </message>
    <message>
        <source>candidate %1, &quot;%2&quot;, is there twice</source>
        <translation>la candidata %1, &quot;%2&quot;, aparece dos veces</translation>
    </message>
    <message>
        <source>the note</source>
        <translation>la nota</translation>
    </message>
    <message>
        <source>it is damaged: %1 at character %2</source>
        <translation>está dañado: %1 en el carácter %2</translation>
    </message>
    <message>
        <source>it is not a Rimwise vehicle file</source>
        <translation>no es un archivo de vehículo de Rimwise</translation>
    </message>
    <message>
        <source>The vehicle file %1 cannot be opened: %2. Nothing has been changed.</source>
        <translation>El archivo de vehículo %1 no se puede abrir: %2. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The vehicle file %1 cannot be saved: %2.</source>
        <translation>El archivo de vehículo %1 no se puede guardar: %2.</translation>
    </message>
    <message>
        <source>it is larger than a vehicle file can be (at most %1 bytes)</source>
        <translation>es más grande de lo que puede ser un archivo de vehículo (%1 bytes como máximo)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
</context>
</TS>
