<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>GameMenu</name>
    <message>
        <source>Game</source>
        <extracomment>The menu bar&apos;s one menu, with Help, About and Exit</extracomment>
        <translation>Gioco</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>File missing</source>
        <extracomment>The help file is not where the program looks for it</extracomment>
        <translation>File mancante</translation>
    </message>
    <message>
        <source>No program on this computer can open the help file %1.</source>
        <extracomment>%1 is the help file&apos;s full path</extracomment>
        <translation>Nessun programma di questo computer può aprire il file della guida %1.</translation>
    </message>
</context>
<context>
    <name>OptionsEntries</name>
    <message>
        <source>Please select at least one question type.</source>
        <translation>Scegli almeno un tipo di operazione.</translation>
    </message>
    <message>
        <source>Please enter a valid time limit</source>
        <translation>Scrivi un tempo valido</translation>
    </message>
    <message numerus="yes">
        <source>Time limit can be at least %n secs.</source>
        <extracomment>%n is the shortest time limit in seconds, 5</extracomment>
        <translation>
            <numerusform>Il tempo deve essere di almeno %n secondo.</numerusform>
            <numerusform>Il tempo deve essere di almeno %n secondi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionMaker</name>
    <message>
        <source>  ? is : </source>
        <extracomment>Over the four answer choices: the hidden digit is ... Keep the &quot;?&quot;, the two spaces before it (they put it where the &quot;??&quot; of the two-digit caption stands) and the space at the end. The space before the colon is English only: write what your language puts before a colon (nothing; a no-break space in French).</extracomment>
        <translation>  ? è: </translation>
    </message>
    <message>
        <source> ?? is : </source>
        <extracomment>Over the four answer choices: the two hidden digits are ... Keep the &quot;??&quot;, the space before it (it puts the &quot;??&quot; where the &quot;?&quot; of the one-digit caption stands) and the space at the end. The space before the colon is English only: write what your language puts before a colon (nothing; a no-break space in French).</extracomment>
        <translation> ?? è: </translation>
    </message>
</context>
<context>
    <name>SettingsKey</name>
    <message>
        <source>The setting &quot;%1&quot; is not a whole number and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>L’impostazione «%1» non è un numero intero e non può essere letta.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is not a text and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>L’impostazione «%1» non è un testo e non può essere letta.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is not binary data and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>L’impostazione «%1» non contiene dati binari e non può essere letta.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds more data than expected and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>L’impostazione «%1» contiene più dati del previsto e non può essere letta.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>subtraction</source>
        <translation>sottrazione</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>moltiplicazione</translation>
    </message>
    <message>
        <source>division</source>
        <translation>divisione</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>primo numero</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>secondo numero</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>somma</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>differenza</translation>
    </message>
    <message>
        <source>multiplicand</source>
        <translation>moltiplicando</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>moltiplicatore</translation>
    </message>
    <message>
        <source>first partial product</source>
        <translation>primo prodotto parziale</translation>
    </message>
    <message>
        <source>second partial product</source>
        <translation>secondo prodotto parziale</translation>
    </message>
    <message>
        <source>product</source>
        <translation>prodotto</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>divisore</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>quoziente</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>dividendo</translation>
    </message>
    <message>
        <source>first difference</source>
        <translation>prima differenza</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>addizione</translation>
    </message>
    <message>
        <source>hidden digit</source>
        <translation>cifra nascosta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Spoken: %1 names a number or a score (&quot;sum&quot;, &quot;Right&quot;), %2 is its value (&quot;5, 7&quot;, &quot;3&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign + read aloud</extracomment>
        <translation>più</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign - read aloud</extracomment>
        <translation>meno</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign x read aloud, as in &quot;3 times 4&quot;</extracomment>
        <translation>per</translation>
    </message>
    <message>
        <source>your answer: %1</source>
        <extracomment>The digits typed as the answer, spoken; %1 is the digits, or the word for none</extracomment>
        <translation>la tua risposta: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>Spoken name of a line drawn under numbers in a written-out sum</extracomment>
        <translation>linea</translation>
    </message>
    <message>
        <source>bracket</source>
        <extracomment>Spoken name of the stroke between divisor and dividend in a long division</extracomment>
        <translation>barra</translation>
    </message>
    <message numerus="yes">
        <source>red mark over %n hidden digit(s)</source>
        <extracomment>Spoken name of the red mark; %n is how many digits it covers (1 or 2)</extracomment>
        <translation>
            <numerusform>segno rosso su %n cifra nascosta</numerusform>
            <numerusform>segno rosso su %n cifre nascoste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Choices for the %n hidden digit(s)</source>
        <extracomment>Spoken name of the answer choices; %n is how many digits they fill in (1 or 2). With one digit the count may be left out: &quot;Choices for the hidden digit&quot;</extracomment>
        <translation>
            <numerusform>Scelte per la cifra nascosta</numerusform>
            <numerusform>Scelte per le %n cifre nascoste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %n second(s)</source>
        <extracomment>Spoken countdown; %n is the seconds left</extracomment>
        <translation>
            <numerusform>Tempo rimasto: %n secondo</numerusform>
            <numerusform>Tempo rimasto: %n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableGrid</name>
    <message>
        <source>%1 %2 %3: %4</source>
        <extracomment>A cell&apos;s spoken name, as &quot;3 times 4: 12&quot;: %1 and %3 are the numbers heading its row and column, %2 the operation in words, %4 what the cell shows</extracomment>
        <translation>%1 %2 %3: %4</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>Spoken for a cell whose number is still hidden</extracomment>
        <translation>nascosto</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign x of a multiplication table read aloud, as in &quot;3 times 4: 12&quot;</extracomment>
        <translation>per</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign + of an addition table read aloud, as in &quot;3 plus 4: 7&quot;</extracomment>
        <translation>più</translation>
    </message>
</context>
<context>
    <name>tallowin::PlayerChooser</name>
    <message>
        <source>Who is playing?</source>
        <extracomment>Title and question of the small window that opens each game when the account has players</extracomment>
        <translation>Chi gioca?</translation>
    </message>
    <message>
        <source>Set by the administrator</source>
        <extracomment>Tooltip and screen reader description of a setting a school or parent fixed</extracomment>
        <translation>Impostato dall’amministratore</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::QuestionArea</name>
    <message>
        <source>Question</source>
        <extracomment>Spoken name of the area that shows the written-out sum</extracomment>
        <translation>Operazione</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm1</name>
    <message>
        <source>Check</source>
        <extracomment>Button that judges the answer</extracomment>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Button that opens the window where the kinds of questions and the time limit are chosen</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Button that shows the program&apos;s name, version and maker</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the program</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Right :</source>
        <extracomment>Score: how many answers were right; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Giuste:</translation>
    </message>
    <message>
        <source>Wrong :</source>
        <extracomment>Score: how many answers were wrong; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Errate:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>Score: how many answers in all; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Time left :</source>
        <extracomment>Seconds left for this question; the seconds stand after it. Before the colon, your language&apos;s spacing (none in most languages, a no-break space in French)</extracomment>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Spoken name of the &quot;?&quot; button that opens the help</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Enter checks the answer</source>
        <extracomment>Enter is the key on the keyboard</extracomment>
        <translation>Invio controlla la risposta</translation>
    </message>
    <message>
        <source>Up and Down move the choice</source>
        <extracomment>Up and Down are the arrow keys</extracomment>
        <translation>Su e Giù cambiano la scelta</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Spoken name of the panel with the counts of right and wrong answers</extracomment>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Spoken before the count of right answers</extracomment>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Spoken before the count of wrong answers</extracomment>
        <translation>Errate</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Spoken before the count of all answers</extracomment>
        <translation>Totale</translation>
    </message>
    <message>
        <source>The answer is </source>
        <extracomment>The right answer&apos;s digits follow, after the space</extracomment>
        <translation>La risposta è </translation>
    </message>
    <message>
        <source>That is right</source>
        <extracomment>Spoken when the answer is right</extracomment>
        <translation>È giusto</translation>
    </message>
    <message>
        <source>That is wrong</source>
        <extracomment>Spoken when the answer is wrong, besides the beep</extracomment>
        <translation>È sbagliato</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken when the seconds for a question have run out on an answer not right</extracomment>
        <translation>Il tempo è scaduto</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm2</name>
    <message>
        <source>Options</source>
        <extracomment>Title of the window where the kinds of questions and the time limit are chosen</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Addition questions</source>
        <translation>Addizioni</translation>
    </message>
    <message>
        <source>Subtraction questions</source>
        <translation>Sottrazioni</translation>
    </message>
    <message>
        <source>Multiplication questions</source>
        <translation>Moltiplicazioni</translation>
    </message>
    <message>
        <source>Division questions</source>
        <translation>Divisioni</translation>
    </message>
    <message>
        <source>Show right answer </source>
        <extracomment>After a wrong answer, show the right one</extracomment>
        <translation>Mostra la soluzione </translation>
    </message>
    <message>
        <source>Time limit</source>
        <extracomment>Each question must be answered within the seconds typed beside it</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time limit in seconds</source>
        <translation>Tempo limite in secondi</translation>
    </message>
    <message>
        <source>secs</source>
        <extracomment>Short for seconds, after the box where the time limit is typed</extracomment>
        <translation>sec</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>The answer is picked from four choices instead of typed</extracomment>
        <translation>Scegli la risposta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm3</name>
    <message>
        <source>Info</source>
        <extracomment>Title of the window with the program&apos;s name, version and maker</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>internet site:  www.zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>sito:  www.zorvane.test</translation>
    </message>
    <message>
        <source>e-mail:  info@zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>e-mail:  info@zorvane.test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm1</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item that opens the help</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item that shows the program&apos;s name, version and maker</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that leaves the table and goes back to the settings</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Above the number the player must find in the table</extracomment>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Spoken name of the grid of hidden numbers</extracomment>
        <translation>Tavola</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <extracomment>Spoken name of the number to find; %1 is the number</extracomment>
        <translation>Trova: %1</translation>
    </message>
    <message>
        <source>Move to a hidden cell that holds the number to find: the arrow keys, Home, End, Page Up and Page Down choose each hidden cell they move onto</source>
        <extracomment>Home, End, Page Up and Page Down are keys on the keyboard</extracomment>
        <translation>Vai su una casella nascosta con il numero da trovare: le frecce, Home, Fine, Pagina su e Pagina giù scelgono ogni casella nascosta su cui arrivano</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <extracomment>Spoken after a right choice; %1 is the number the cell now shows</extracomment>
        <translation>Giusto: %1</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Spoken after a wrong choice, besides the beep</extracomment>
        <translation>Sbagliato</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken when the seconds for a target have run out, besides the beep</extracomment>
        <translation>Il tempo è scaduto</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm2</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item that opens the help</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item that shows the program&apos;s name, version and maker</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that ends the program
----------
Button that ends the program</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Choose numbers to include at the top:</source>
        <translation>Scegli i numeri in alto:</translation>
    </message>
    <message>
        <source>Numbers at the top</source>
        <translation>Numeri in alto</translation>
    </message>
    <message>
        <source>top %1</source>
        <extracomment>Spoken name of a box that puts a number at the top of the table; %1 is the number</extracomment>
        <translation>in alto %1</translation>
    </message>
    <message>
        <source>Choose numbers to include at the left:</source>
        <translation>Scegli i numeri a sinistra:</translation>
    </message>
    <message>
        <source>Numbers at the left</source>
        <translation>Numeri a sinistra</translation>
    </message>
    <message>
        <source>left %1</source>
        <extracomment>Spoken name of a box that puts a number at the left of the table; %1 is the number</extracomment>
        <translation>a sinistra %1</translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation>Calcolo:</translation>
    </message>
    <message>
        <source>Operation</source>
        <extracomment>Spoken name of the drop-down list of + and x</extracomment>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>+ for an addition table, x for a multiplication table</source>
        <extracomment>Keep the signs + and x: they are what the list shows</extracomment>
        <translation>+ per la tavola dell’addizione, x per la tavola della moltiplicazione</translation>
    </message>
    <message>
        <source>answering wrong cancels the last right answer</source>
        <translation>un errore cancella l’ultima risposta giusta</translation>
    </message>
    <message>
        <source>set time limit (for each answer)</source>
        <translation>tempo limite (per ogni risposta)</translation>
    </message>
    <message>
        <source>Seconds for each answer</source>
        <translation>Secondi per ogni risposta</translation>
    </message>
    <message>
        <source> sec</source>
        <extracomment>Short for seconds, after the box where the seconds are typed; it starts with a space</extracomment>
        <translation> sec</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Inizia</translation>
    </message>
    <message numerus="yes">
        <source>You should choose at least %n numbers for the top</source>
        <translation>
            <numerusform>Scegli almeno %n numero in alto</numerusform>
            <numerusform>Scegli almeno %n numeri in alto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You should choose at least %n numbers for the left</source>
        <translation>
            <numerusform>Scegli almeno %n numero a sinistra</numerusform>
            <numerusform>Scegli almeno %n numeri a sinistra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time limit should be at least %n seconds</source>
        <translation>
            <numerusform>Il tempo deve essere di almeno %n secondo</numerusform>
            <numerusform>Il tempo deve essere di almeno %n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm3</name>
    <message>
        <source>Info</source>
        <extracomment>Title of the window with the program&apos;s name, version and maker</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>internet site:  www.zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>sito:  www.zorvane.test</translation>
    </message>
    <message>
        <source>e-mail:  info@zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>e-mail:  info@zorvane.test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm4</name>
    <message>
        <source>You won!</source>
        <extracomment>Title of the window that shows when every cell is found</extracomment>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>Congratulations. You won ! </source>
        <translation>Complimenti! Hai vinto! </translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Esci dal gioco</translation>
    </message>
    <message>
        <source>Play with same settings</source>
        <translation>Gioca ancora</translation>
    </message>
    <message>
        <source>Play with new settings</source>
        <translation>Cambia opzioni</translation>
    </message>
    <message>
        <source>Three buttons: %1, %2, %3</source>
        <extracomment>Spoken when the window opens; %1, %2 and %3 are the buttons&apos; captions</extracomment>
        <translation>Tre pulsanti: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::ClassWindow</name>
    <message>
        <source>Tallowin class record</source>
        <extracomment>The window title of the teacher&apos;s view of the class record</extracomment>
        <translation>Registro di classe di Tallowin</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <extracomment>Names the list of the teacher&apos;s classes</extracomment>
        <translation>&amp;Classe:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column: the pupil&apos;s login</extracomment>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>A column: answers since Monday</extracomment>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>26 weeks</source>
        <extracomment>A column: answers in the last 26 weeks</extracomment>
        <translation>26 settimane</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A column: the share of right answers in the last 26 weeks</extracomment>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Seconds per answer</source>
        <extracomment>A column: seconds per answer in the last 26 weeks</extracomment>
        <translation>Secondi per risposta</translation>
    </message>
    <message>
        <source>Last practice</source>
        <extracomment>A column: the day of the pupil&apos;s last practice</extracomment>
        <translation>Ultimo esercizio</translation>
    </message>
    <message>
        <source>Pupils of the class</source>
        <extracomment>The list of the class&apos;s pupils; a pupil&apos;s charts open with Enter or a double click</extracomment>
        <translation>Alunni della classe</translation>
    </message>
    <message>
        <source>The tables sum the whole class&apos;s last 26 weeks: the darker a sum, the more often it was missed and the longer it took to find. Open a pupil&apos;s own charts with a double click or Enter on their line.</source>
        <extracomment>Explains the two tables of the teacher&apos;s view</extracomment>
        <translation>Le tabelle sommano le ultime 26 settimane di tutta la classe: più un calcolo è scuro, più spesso è stato sbagliato e più tempo ci è voluto per trovarlo. Apri i grafici di un alunno con un doppio clic o Invio sulla sua riga.</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Saves every answer of the chosen class as a CSV file</extracomment>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>You teach no class in the class record.</source>
        <translation>Non insegni in nessuna classe del registro.</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>In the column &quot;Last practice&quot;: the pupil has not practised yet</extracomment>
        <translation>mai</translation>
    </message>
    <message>
        <source>Class %1: %2 pupils, %3 answers this week</source>
        <extracomment>%1 is the class&apos;s name, %2 its number of pupils, %3 the class&apos;s answers since Monday</extracomment>
        <translation>Classe %1: %2 alunni, %3 risposte questa settimana</translation>
    </message>
    <message>
        <source>Tallowin progress of %1</source>
        <extracomment>The title of one pupil&apos;s charts; %1 is the pupil&apos;s login</extracomment>
        <translation>Progressi di Tallowin di %1</translation>
    </message>
    <message>
        <source>Export the class</source>
        <extracomment>Caption of the dialog that asks where to save the class&apos;s answers</extracomment>
        <translation>Esporta la classe</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The class was saved to %1.</source>
        <extracomment>%1 is the file&apos;s full path</extracomment>
        <translation>La classe è stata salvata in %1.</translation>
    </message>
    <message>
        <source>The class could not be saved to %1.</source>
        <translation>Non è stato possibile salvare la classe in %1.</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::PlayersWindow</name>
    <message>
        <source>Players</source>
        <extracomment>Title of the window where a grown-up names the children who share the account</extracomment>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Children who share this account each choose their name when a game starts, and keep their own settings and record.</source>
        <extracomment>Explains the Players window</extracomment>
        <translation>I bambini che condividono questo account scelgono il proprio nome all’avvio di un gioco e conservano impostazioni e registro propri.</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label of the box where a player&apos;s name is typed</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds a player with the name typed</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>Gives the chosen player the name typed</extracomment>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove...</source>
        <extracomment>Removes the chosen player; the program asks first</extracomment>
        <translation>Rimuovi...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Please type the player&apos;s name.</source>
        <translation>Scrivi il nome del giocatore.</translation>
    </message>
    <message>
        <source>A name can be at most %1 characters long.</source>
        <extracomment>%1 is the longest a name may be, in characters</extracomment>
        <translation>Un nome può avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>A name can only be one line of text.</source>
        <translation>Un nome può essere solo una riga di testo.</translation>
    </message>
    <message>
        <source>There is already a player called %1.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>C’è già un giocatore che si chiama %1.</translation>
    </message>
    <message>
        <source>The players could not be saved.</source>
        <translation>Non è stato possibile salvare i giocatori.</translation>
    </message>
    <message>
        <source>Please choose a player in the list first.</source>
        <translation>Scegli prima un giocatore nell’elenco.</translation>
    </message>
    <message>
        <source>Remove the player %1? Their settings are deleted; their record of practice is kept.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Rimuovere il giocatore %1? Le sue impostazioni vengono cancellate; il suo registro degli esercizi resta.</translation>
    </message>
    <message>
        <source>Delete the record of practice of %1 as well? It cannot be brought back.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Cancellare anche il registro degli esercizi di %1? Non si potrà recuperare.</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::ProgressWindow</name>
    <message>
        <source>Addition</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Addition table</source>
        <translation>Tavola dell&apos;addizione</translation>
    </message>
    <message>
        <source>Multiplication table</source>
        <translation>Tavola pitagorica</translation>
    </message>
    <message>
        <source>Tallowin progress</source>
        <extracomment>The progress program&apos;s window title</extracomment>
        <translation>Progressi di Tallowin</translation>
    </message>
    <message>
        <source>Days and weeks</source>
        <extracomment>A tab: how much was practised on each day and in each week</extracomment>
        <translation>Giorni e settimane</translation>
    </message>
    <message>
        <source>Right and speed</source>
        <extracomment>A tab: the share of right answers and the seconds per answer, week by week</extracomment>
        <translation>Giuste e velocità</translation>
    </message>
    <message>
        <source>The darker a sum, the more often it was missed and the longer it took to find. The number in a square is how often it was chosen wrongly.</source>
        <extracomment>Explains the colours and numbers of the two tables</extracomment>
        <translation>Più un calcolo è scuro, più spesso è stato sbagliato e più tempo ha richiesto. Il numero in una casella dice quante volte è stata scelta per sbaglio.</translation>
    </message>
    <message>
        <source>Tables</source>
        <extracomment>A tab: the table game&apos;s addition and multiplication tables</extracomment>
        <translation>Tavole</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Hidden digits</source>
        <translation>Cifre nascoste</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Hardest sums</source>
        <extracomment>The list of the drill&apos;s sums and hidden places that went wrong most often</extracomment>
        <translation>Calcoli più difficili</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Saves the whole record as a CSV file</extracomment>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <extracomment>Deletes the whole record; the program asks twice first</extracomment>
        <translation>Cancella il registro...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No practice has been recorded yet.</source>
        <translation>Non è ancora stato registrato nessun esercizio.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: this user may not open it or its folder.</source>
        <translation>Il registro degli esercizi non si può leggere: questo utente non può aprirlo né aprire la sua cartella.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: its folder or disk is read-only, and the record needs to write beside itself to read its last answers.</source>
        <translation>Il registro degli esercizi non si può leggere: la sua cartella o il suo disco è di sola lettura, e il registro deve poter scrivere accanto a sé per leggere le sue ultime risposte.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: the file is damaged. The next answer a game records puts it aside and starts a fresh record with all that can still be read of it.</source>
        <translation>Il registro degli esercizi non si può leggere: il file è danneggiato. La prossima risposta registrata da un gioco lo mette da parte e comincia un registro nuovo con tutto ciò che se ne può ancora leggere.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: something that is not a file is in its place.</source>
        <translation>Il registro degli esercizi non si può leggere: al suo posto c&apos;è qualcosa che non è un file.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read.</source>
        <translation>Il registro degli esercizi non si può leggere.</translation>
    </message>
    <message>
        <source>Answers from %2 to %3: %1</source>
        <extracomment>%1 is a number of answers, %2 and %3 are dates</extracomment>
        <translation>Risposte dal %2 al %3: %1</translation>
    </message>
    <message>
        <source>%1: %2 answers</source>
        <extracomment>Spoken text of one bar: %1 is a date, %2 a number of answers</extracomment>
        <translation>%1: %2 risposte</translation>
    </message>
    <message>
        <source>Answers per day</source>
        <translation>Risposte al giorno</translation>
    </message>
    <message>
        <source>week of %1</source>
        <extracomment>%1 is the date a week begins on</extracomment>
        <translation>settimana del %1</translation>
    </message>
    <message>
        <source>Answers per week</source>
        <translation>Risposte alla settimana</translation>
    </message>
    <message>
        <source>%1: %2 % right</source>
        <extracomment>%1 is a kind of sum, %2 a share of right answers in per cent</extracomment>
        <translation>%1: %2 % giuste</translation>
    </message>
    <message>
        <source>%1: %2 seconds per answer</source>
        <extracomment>%1 is a kind of sum, %2 the seconds per answer</extracomment>
        <translation>%1: %2 secondi per risposta</translation>
    </message>
    <message>
        <source>Right answers per week</source>
        <translation>Risposte giuste alla settimana</translation>
    </message>
    <message>
        <source>Seconds per answer per week</source>
        <translation>Secondi per risposta, alla settimana</translation>
    </message>
    <message>
        <source>%1: missed %2</source>
        <extracomment>%1 is a sum such as 7 × 8, %2 how often it was missed</extracomment>
        <translation>%1: sbagliato %2 volte</translation>
    </message>
    <message>
        <source>Nothing was missed.</source>
        <translation>Niente è stato sbagliato.</translation>
    </message>
    <message>
        <source>%1, one digit</source>
        <extracomment>%1 names a number of the sum, such as &quot;product&quot;</extracomment>
        <translation>%1, una cifra</translation>
    </message>
    <message>
        <source>%1, from digit %2</source>
        <extracomment>%1 names a number of the sum, %2 the place of the first hidden digit from the left</extracomment>
        <translation>%1, dalla cifra %2</translation>
    </message>
    <message>
        <source>Export the record</source>
        <extracomment>Caption of the dialog that asks where to save the record</extracomment>
        <translation>Esporta il registro</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The record was saved to %1.</source>
        <extracomment>%1 is the file&apos;s full path</extracomment>
        <translation>Il registro è stato salvato in %1.</translation>
    </message>
    <message>
        <source>The record could not be saved to %1.</source>
        <translation>Non è stato possibile salvare il registro in %1.</translation>
    </message>
    <message>
        <source>Clear the whole record of practice? It cannot be brought back.</source>
        <translation>Cancellare tutto il registro degli esercizi? Non si potrà recuperare.</translation>
    </message>
    <message>
        <source>Are you sure? Every answer of every day will be gone.</source>
        <translation>Siete sicuri? Tutte le risposte di tutti i giorni andranno perse.</translation>
    </message>
    <message>
        <source>The record could not be cleared.</source>
        <translation>Non è stato possibile cancellare il registro.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>Spoken text of one bar with the parts its colours stand for: %1 is the bar&apos;s text (&quot;3 Dec: 10 answers&quot;), %2 its parts (&quot;Addition 6, Division 4&quot;)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Spoken text of one part of a bar: %1 is a kind of sum, %2 its number of answers</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list at the top that chooses whose practice is shown</extracomment>
        <translation>Giocatore:</translation>
    </message>
    <message>
        <source>Players...</source>
        <extracomment>Opens the window where a grown-up names the children who share the account</extracomment>
        <translation>Giocatori...</translation>
    </message>
    <message>
        <source>All players</source>
        <extracomment>The first entry of the player list: the practice of every player together</extracomment>
        <translation>Tutti i giocatori</translation>
    </message>
    <message>
        <source>Clear the record of practice of %1? It cannot be brought back.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Cancellare il registro degli esercizi di %1? Non si potrà recuperare.</translation>
    </message>
</context>
</TS>
