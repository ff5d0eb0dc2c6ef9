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
    <message>
        <source>Time limit can be at least 5 secs.</source>
        <extracomment>The shortest time limit is 5 seconds</extracomment>
        <translation>Il tempo deve essere di almeno 5 secondi.</translation>
    </message>
</context>
<context>
    <name>QuestionMaker</name>
    <message>
        <source>  ? is : </source>
        <extracomment>Over the four answer choices: the hidden digit is ... Keep the &quot;?&quot; and the spaces</extracomment>
        <translation>  ? è : </translation>
    </message>
    <message>
        <source> ?? is : </source>
        <extracomment>Over the four answer choices: the two hidden digits are ... Keep the &quot;??&quot; and the space</extracomment>
        <translation> ?? è : </translation>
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
        <source>red mark over 2 hidden digits</source>
        <translation>segno rosso su 2 cifre nascoste</translation>
    </message>
    <message>
        <source>red mark over 1 hidden digit</source>
        <translation>segno rosso su 1 cifra nascosta</translation>
    </message>
    <message>
        <source>Choices for the 2 hidden digits</source>
        <translation>Scelte per le 2 cifre nascoste</translation>
    </message>
    <message>
        <source>Choices for the hidden digit</source>
        <translation>Scelte per la cifra nascosta</translation>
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
        <source>Time left: %1 second</source>
        <translation>Tempo rimasto: %1 secondo</translation>
    </message>
    <message>
        <source>Time left: %1 seconds</source>
        <translation>Tempo rimasto: %1 secondi</translation>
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
        <extracomment>Score: how many answers were right; the count stands after it</extracomment>
        <translation>Giuste :</translation>
    </message>
    <message>
        <source>Wrong :</source>
        <extracomment>Score: how many answers were wrong; the count stands after it</extracomment>
        <translation>Errate :</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>Score: how many answers in all; the count stands after it</extracomment>
        <translation>Totale :</translation>
    </message>
    <message>
        <source>Time left :</source>
        <extracomment>Seconds left for this question; the seconds stand after it</extracomment>
        <translation>Tempo :</translation>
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
        <translation>Esci</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Above the number the player must find in the table</extracomment>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Spoken name of the grid of hidden numbers</extracomment>
        <translation>Tabella</translation>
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
        <translation>sinistra %1</translation>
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
        <translation>+ per una tabella dell’addizione, x per una tabellina</translation>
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
    <message>
        <source>You should choose at least 3 numbers for the top</source>
        <translation>Scegli almeno 3 numeri in alto</translation>
    </message>
    <message>
        <source>You should choose at least 3 numbers for the left</source>
        <translation>Scegli almeno 3 numeri a sinistra</translation>
    </message>
    <message>
        <source>Time limit should be at least 3 seconds</source>
        <translation>Il tempo deve essere di almeno 3 secondi</translation>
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
        <translation>Bravo! Hai vinto! </translation>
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
</TS>
