<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>GameMenu</name>
    <message>
        <source>Game</source>
        <extracomment>The menu bar&apos;s one menu, with Help, About and Exit</extracomment>
        <translation>Juego</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>File missing</source>
        <extracomment>The help file is not where the program looks for it</extracomment>
        <translation>Falta el archivo</translation>
    </message>
    <message>
        <source>No program on this computer can open the help file %1.</source>
        <extracomment>%1 is the help file&apos;s full path</extracomment>
        <translation>Ningún programa de este ordenador puede abrir el archivo de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>OptionsEntries</name>
    <message>
        <source>Please select at least one question type.</source>
        <translation>Elige al menos un tipo de cuenta.</translation>
    </message>
    <message>
        <source>Please enter a valid time limit</source>
        <translation>Escribe un tiempo válido</translation>
    </message>
    <message numerus="yes">
        <source>Time limit can be at least %n secs.</source>
        <extracomment>%n is the shortest time limit in seconds, 5</extracomment>
        <translation>
            <numerusform>El tiempo debe ser de al menos %n segundo.</numerusform>
            <numerusform>El tiempo debe ser de al menos %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionMaker</name>
    <message>
        <source>  ? is : </source>
        <extracomment>Over the four answer choices: the hidden digit is ... Keep the &quot;?&quot;, the two spaces before it (they put it where the &quot;??&quot; of the two-digit caption stands) and the space at the end. The space before the colon is English only: write what your language puts before a colon (nothing; a no-break space in French).</extracomment>
        <translation>  ? es: </translation>
    </message>
    <message>
        <source> ?? is : </source>
        <extracomment>Over the four answer choices: the two hidden digits are ... Keep the &quot;??&quot;, the space before it (it puts the &quot;??&quot; where the &quot;?&quot; of the one-digit caption stands) and the space at the end. The space before the colon is English only: write what your language puts before a colon (nothing; a no-break space in French).</extracomment>
        <translation> ?? es: </translation>
    </message>
</context>
<context>
    <name>SettingsKey</name>
    <message>
        <source>The setting &quot;%1&quot; is not a whole number and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>El ajuste «%1» no es un número entero y no se puede leer.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is not a text and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>El ajuste «%1» no es un texto y no se puede leer.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is not binary data and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>El ajuste «%1» no contiene datos binarios y no se puede leer.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds more data than expected and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>El ajuste «%1» contiene más datos de lo esperado y no se puede leer.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>subtraction</source>
        <translation>resta</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplicación</translation>
    </message>
    <message>
        <source>division</source>
        <translation>división</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>primer número</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>segundo número</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>total</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>diferencia</translation>
    </message>
    <message>
        <source>multiplicand</source>
        <translation>multiplicando</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>multiplicador</translation>
    </message>
    <message>
        <source>first partial product</source>
        <translation>primer producto parcial</translation>
    </message>
    <message>
        <source>second partial product</source>
        <translation>segundo producto parcial</translation>
    </message>
    <message>
        <source>product</source>
        <translation>producto</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>divisor</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>cociente</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>dividendo</translation>
    </message>
    <message>
        <source>first difference</source>
        <translation>primera diferencia</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>suma</translation>
    </message>
    <message>
        <source>hidden digit</source>
        <translation>cifra oculta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Spoken: %1 names a number or a score (&quot;sum&quot;, &quot;Right&quot;), %2 is its value (&quot;5, 7&quot;, &quot;3&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign + read aloud</extracomment>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign - read aloud</extracomment>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign x read aloud, as in &quot;3 times 4&quot;</extracomment>
        <translation>por</translation>
    </message>
    <message>
        <source>your answer: %1</source>
        <extracomment>The digits typed as the answer, spoken; %1 is the digits, or the word for none</extracomment>
        <translation>tu respuesta: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>Spoken name of a line drawn under numbers in a written-out sum</extracomment>
        <translation>raya</translation>
    </message>
    <message>
        <source>bracket</source>
        <extracomment>Spoken name of the stroke between divisor and dividend in a long division</extracomment>
        <translation>caja</translation>
    </message>
    <message numerus="yes">
        <source>red mark over %n hidden digit(s)</source>
        <extracomment>Spoken name of the red mark; %n is how many digits it covers (1 or 2)</extracomment>
        <translation>
            <numerusform>marca roja sobre %n cifra oculta</numerusform>
            <numerusform>marca roja sobre %n cifras ocultas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Choices for the %n hidden digit(s)</source>
        <extracomment>Spoken name of the answer choices; %n is how many digits they fill in (1 or 2). With one digit the count may be left out: &quot;Choices for the hidden digit&quot;</extracomment>
        <translation>
            <numerusform>Opciones para la cifra oculta</numerusform>
            <numerusform>Opciones para las %n cifras ocultas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %n second(s)</source>
        <extracomment>Spoken countdown; %n is the seconds left</extracomment>
        <translation>
            <numerusform>Tiempo restante: %n segundo</numerusform>
            <numerusform>Tiempo restante: %n segundos</numerusform>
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
        <translation>oculto</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign x of a multiplication table read aloud, as in &quot;3 times 4: 12&quot;</extracomment>
        <translation>por</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign + of an addition table read aloud, as in &quot;3 plus 4: 7&quot;</extracomment>
        <translation>más</translation>
    </message>
</context>
<context>
    <name>tallowin::PlayerChooser</name>
    <message>
        <source>Who is playing?</source>
        <extracomment>Title and question of the small window that opens each game when the account has players</extracomment>
        <translation>¿Quién juega?</translation>
    </message>
    <message>
        <source>Set by the administrator</source>
        <extracomment>Tooltip and screen reader description of a setting a school or parent fixed</extracomment>
        <translation>Fijado por el administrador</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::QuestionArea</name>
    <message>
        <source>Question</source>
        <extracomment>Spoken name of the area that shows the written-out sum</extracomment>
        <translation>Cuenta</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm1</name>
    <message>
        <source>Check</source>
        <extracomment>Button that judges the answer</extracomment>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Button that opens the window where the kinds of questions and the time limit are chosen</extracomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Button that shows the program&apos;s name, version and maker</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the program</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Right :</source>
        <extracomment>Score: how many answers were right; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Bien:</translation>
    </message>
    <message>
        <source>Wrong :</source>
        <extracomment>Score: how many answers were wrong; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Mal:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>Score: how many answers in all; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Time left :</source>
        <extracomment>Seconds left for this question; the seconds stand after it. Before the colon, your language&apos;s spacing (none in most languages, a no-break space in French)</extracomment>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Spoken name of the &quot;?&quot; button that opens the help</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Enter checks the answer</source>
        <extracomment>Enter is the key on the keyboard</extracomment>
        <translation>Intro corrige la respuesta</translation>
    </message>
    <message>
        <source>Up and Down move the choice</source>
        <extracomment>Up and Down are the arrow keys</extracomment>
        <translation>Arriba y Abajo cambian la opción</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Spoken name of the panel with the counts of right and wrong answers</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Spoken before the count of right answers</extracomment>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Spoken before the count of wrong answers</extracomment>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Spoken before the count of all answers</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>The answer is </source>
        <extracomment>The right answer&apos;s digits follow, after the space</extracomment>
        <translation>La respuesta es </translation>
    </message>
    <message>
        <source>That is right</source>
        <extracomment>Spoken when the answer is right</extracomment>
        <translation>Es correcto</translation>
    </message>
    <message>
        <source>That is wrong</source>
        <extracomment>Spoken when the answer is wrong, besides the beep</extracomment>
        <translation>Es incorrecto</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken when the seconds for a question have run out on an answer not right</extracomment>
        <translation>Se acabó el tiempo</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm2</name>
    <message>
        <source>Options</source>
        <extracomment>Title of the window where the kinds of questions and the time limit are chosen</extracomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Addition questions</source>
        <translation>Sumas</translation>
    </message>
    <message>
        <source>Subtraction questions</source>
        <translation>Restas</translation>
    </message>
    <message>
        <source>Multiplication questions</source>
        <translation>Multiplicaciones</translation>
    </message>
    <message>
        <source>Division questions</source>
        <translation>Divisiones</translation>
    </message>
    <message>
        <source>Show right answer </source>
        <extracomment>After a wrong answer, show the right one</extracomment>
        <translation>Ver la solución </translation>
    </message>
    <message>
        <source>Time limit</source>
        <extracomment>Each question must be answered within the seconds typed beside it</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Time limit in seconds</source>
        <translation>Tiempo límite en segundos</translation>
    </message>
    <message>
        <source>secs</source>
        <extracomment>Short for seconds, after the box where the time limit is typed</extracomment>
        <translation>seg</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>The answer is picked from four choices instead of typed</extracomment>
        <translation>Elegir la respuesta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>web:  www.zorvane.test</translation>
    </message>
    <message>
        <source>e-mail:  info@zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>correo:  info@zorvane.test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm1</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item that opens the help</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item that shows the program&apos;s name, version and maker</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that leaves the table and goes back to the settings</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Above the number the player must find in the table</extracomment>
        <translation>Busca</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Spoken name of the grid of hidden numbers</extracomment>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <extracomment>Spoken name of the number to find; %1 is the number</extracomment>
        <translation>Busca: %1</translation>
    </message>
    <message>
        <source>Move to a hidden cell that holds the number to find: the arrow keys, Home, End, Page Up and Page Down choose each hidden cell they move onto</source>
        <extracomment>Home, End, Page Up and Page Down are keys on the keyboard</extracomment>
        <translation>Ve a una casilla oculta que tenga el número que buscas: las flechas, Inicio, Fin, Re Pág y Av Pág eligen cada casilla oculta a la que llegan</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <extracomment>Spoken after a right choice; %1 is the number the cell now shows</extracomment>
        <translation>Correcto: %1</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Spoken after a wrong choice, besides the beep</extracomment>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken when the seconds for a target have run out, besides the beep</extracomment>
        <translation>Se acabó el tiempo</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm2</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item that opens the help</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item that shows the program&apos;s name, version and maker</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that ends the program
----------
Button that ends the program</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Choose numbers to include at the top:</source>
        <translation>Elige los números de arriba:</translation>
    </message>
    <message>
        <source>Numbers at the top</source>
        <translation>Números de arriba</translation>
    </message>
    <message>
        <source>top %1</source>
        <extracomment>Spoken name of a box that puts a number at the top of the table; %1 is the number</extracomment>
        <translation>arriba %1</translation>
    </message>
    <message>
        <source>Choose numbers to include at the left:</source>
        <translation>Elige los números de la izquierda:</translation>
    </message>
    <message>
        <source>Numbers at the left</source>
        <translation>Números de la izquierda</translation>
    </message>
    <message>
        <source>left %1</source>
        <extracomment>Spoken name of a box that puts a number at the left of the table; %1 is the number</extracomment>
        <translation>izquierda %1</translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation>Operación:</translation>
    </message>
    <message>
        <source>Operation</source>
        <extracomment>Spoken name of the drop-down list of + and x</extracomment>
        <translation>Operación</translation>
    </message>
    <message>
        <source>+ for an addition table, x for a multiplication table</source>
        <extracomment>Keep the signs + and x: they are what the list shows</extracomment>
        <translation>+ para una tabla de sumar, x para una tabla de multiplicar</translation>
    </message>
    <message>
        <source>answering wrong cancels the last right answer</source>
        <translation>un error borra la última respuesta buena</translation>
    </message>
    <message>
        <source>set time limit (for each answer)</source>
        <translation>tiempo límite (para cada respuesta)</translation>
    </message>
    <message>
        <source>Seconds for each answer</source>
        <translation>Segundos para cada respuesta</translation>
    </message>
    <message>
        <source> sec</source>
        <extracomment>Short for seconds, after the box where the seconds are typed; it starts with a space</extracomment>
        <translation> seg</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Empezar</translation>
    </message>
    <message numerus="yes">
        <source>You should choose at least %n numbers for the top</source>
        <translation>
            <numerusform>Elige al menos %n número de arriba</numerusform>
            <numerusform>Elige al menos %n números de arriba</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You should choose at least %n numbers for the left</source>
        <translation>
            <numerusform>Elige al menos %n número de la izquierda</numerusform>
            <numerusform>Elige al menos %n números de la izquierda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time limit should be at least %n seconds</source>
        <translation>
            <numerusform>El tiempo debe ser de al menos %n segundo</numerusform>
            <numerusform>El tiempo debe ser de al menos %n segundos</numerusform>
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
        <translation>web:  www.zorvane.test</translation>
    </message>
    <message>
        <source>e-mail:  info@zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>correo:  info@zorvane.test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm4</name>
    <message>
        <source>You won!</source>
        <extracomment>Title of the window that shows when every cell is found</extracomment>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>Congratulations. You won ! </source>
        <translation>¡Muy bien! ¡Has ganado! </translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Salir del juego</translation>
    </message>
    <message>
        <source>Play with same settings</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>Play with new settings</source>
        <translation>Cambiar opciones</translation>
    </message>
    <message>
        <source>Three buttons: %1, %2, %3</source>
        <extracomment>Spoken when the window opens; %1, %2 and %3 are the buttons&apos; captions</extracomment>
        <translation>Tres botones: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::ClassWindow</name>
    <message>
        <source>Tallowin class record</source>
        <extracomment>The window title of the teacher&apos;s view of the class record</extracomment>
        <translation>Registro de clase de Tallowin</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <extracomment>Names the list of the teacher&apos;s classes</extracomment>
        <translation>&amp;Clase:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column: the pupil&apos;s login</extracomment>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>A column: answers since Monday</extracomment>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>26 weeks</source>
        <extracomment>A column: answers in the last 26 weeks</extracomment>
        <translation>26 semanas</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A column: the share of right answers in the last 26 weeks</extracomment>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Seconds per answer</source>
        <extracomment>A column: seconds per answer in the last 26 weeks</extracomment>
        <translation>Segundos por respuesta</translation>
    </message>
    <message>
        <source>Last practice</source>
        <extracomment>A column: the day of the pupil&apos;s last practice</extracomment>
        <translation>Última práctica</translation>
    </message>
    <message>
        <source>Pupils of the class</source>
        <extracomment>The list of the class&apos;s pupils; a pupil&apos;s charts open with Enter or a double click</extracomment>
        <translation>Alumnos de la clase</translation>
    </message>
    <message>
        <source>The tables sum the whole class&apos;s last 26 weeks: the darker a sum, the more often it was missed and the longer it took to find. Open a pupil&apos;s own charts with a double click or Enter on their line.</source>
        <extracomment>Explains the two tables of the teacher&apos;s view</extracomment>
        <translation>Las tablas suman las últimas 26 semanas de toda la clase: cuanto más oscura es una operación, más veces se falló y más se tardó en encontrarla. Abra los gráficos de un alumno con un doble clic o Intro en su línea.</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Saves every answer of the chosen class as a CSV file</extracomment>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>You teach no class in the class record.</source>
        <translation>No tiene ninguna clase en el registro de clase.</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>In the column &quot;Last practice&quot;: the pupil has not practised yet</extracomment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Class %1: %2 pupils, %3 answers this week</source>
        <extracomment>%1 is the class&apos;s name, %2 its number of pupils, %3 the class&apos;s answers since Monday</extracomment>
        <translation>Clase %1: %2 alumnos, %3 respuestas esta semana</translation>
    </message>
    <message>
        <source>Tallowin progress of %1</source>
        <extracomment>The title of one pupil&apos;s charts; %1 is the pupil&apos;s login</extracomment>
        <translation>Progreso de Tallowin de %1</translation>
    </message>
    <message>
        <source>Export the class</source>
        <extracomment>Caption of the dialog that asks where to save the class&apos;s answers</extracomment>
        <translation>Exportar la clase</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The class was saved to %1.</source>
        <extracomment>%1 is the file&apos;s full path</extracomment>
        <translation>La clase se guardó en %1.</translation>
    </message>
    <message>
        <source>The class could not be saved to %1.</source>
        <translation>No se pudo guardar la clase en %1.</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::PlayersWindow</name>
    <message>
        <source>Players</source>
        <extracomment>Title of the window where a grown-up names the children who share the account</extracomment>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Children who share this account each choose their name when a game starts, and keep their own settings and record.</source>
        <extracomment>Explains the Players window</extracomment>
        <translation>Los niños que comparten esta cuenta eligen su nombre al empezar un juego y conservan sus propios ajustes y su propio registro.</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label of the box where a player&apos;s name is typed</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds a player with the name typed</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>Gives the chosen player the name typed</extracomment>
        <translation>Cambiar el nombre</translation>
    </message>
    <message>
        <source>Remove...</source>
        <extracomment>Removes the chosen player; the program asks first</extracomment>
        <translation>Quitar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Please type the player&apos;s name.</source>
        <translation>Escribe el nombre del jugador.</translation>
    </message>
    <message>
        <source>A name can be at most %1 characters long.</source>
        <extracomment>%1 is the longest a name may be, in characters</extracomment>
        <translation>Un nombre puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>A name can only be one line of text.</source>
        <translation>Un nombre solo puede ser una línea de texto.</translation>
    </message>
    <message>
        <source>There is already a player called %1.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Ya hay un jugador llamado %1.</translation>
    </message>
    <message>
        <source>The players could not be saved.</source>
        <translation>No se pudieron guardar los jugadores.</translation>
    </message>
    <message>
        <source>Please choose a player in the list first.</source>
        <translation>Elige primero un jugador de la lista.</translation>
    </message>
    <message>
        <source>Remove the player %1? Their settings are deleted; their record of practice is kept.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>¿Quitar al jugador %1? Se borrarán sus ajustes; su registro de práctica se conserva.</translation>
    </message>
    <message>
        <source>Delete the record of practice of %1 as well? It cannot be brought back.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>¿Borrar también el registro de práctica de %1? No se podrá recuperar.</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::ProgressWindow</name>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Addition table</source>
        <translation>Tabla de sumar</translation>
    </message>
    <message>
        <source>Multiplication table</source>
        <translation>Tabla de multiplicar</translation>
    </message>
    <message>
        <source>Tallowin progress</source>
        <extracomment>The progress program&apos;s window title</extracomment>
        <translation>Progreso de Tallowin</translation>
    </message>
    <message>
        <source>Days and weeks</source>
        <extracomment>A tab: how much was practised on each day and in each week</extracomment>
        <translation>Días y semanas</translation>
    </message>
    <message>
        <source>Right and speed</source>
        <extracomment>A tab: the share of right answers and the seconds per answer, week by week</extracomment>
        <translation>Aciertos y rapidez</translation>
    </message>
    <message>
        <source>The darker a sum, the more often it was missed and the longer it took to find. The number in a square is how often it was chosen wrongly.</source>
        <extracomment>Explains the colours and numbers of the two tables</extracomment>
        <translation>Cuanto más oscura una cuenta, más veces se falló y más tardó. El número en una casilla dice cuántas veces se eligió mal.</translation>
    </message>
    <message>
        <source>Tables</source>
        <extracomment>A tab: the table game&apos;s addition and multiplication tables</extracomment>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Hidden digits</source>
        <translation>Cifras ocultas</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Falladas</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Hardest sums</source>
        <extracomment>The list of the drill&apos;s sums and hidden places that went wrong most often</extracomment>
        <translation>Cuentas más difíciles</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Saves the whole record as a CSV file</extracomment>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <extracomment>Deletes the whole record; the program asks twice first</extracomment>
        <translation>Borrar el registro...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No practice has been recorded yet.</source>
        <translation>Todavía no se ha registrado práctica.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: this user may not open it or its folder.</source>
        <translation>No se puede leer el registro de práctica: este usuario no puede abrirlo ni abrir su carpeta.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: its folder or disk is read-only, and the record needs to write beside itself to read its last answers.</source>
        <translation>No se puede leer el registro de práctica: su carpeta o su disco es de solo lectura, y el registro necesita escribir a su lado para leer sus últimas respuestas.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: the file is damaged. The next answer a game records puts it aside and starts a fresh record with all that can still be read of it.</source>
        <translation>No se puede leer el registro de práctica: el archivo está dañado. La próxima respuesta que registre un juego lo apartará y empezará un registro nuevo con todo lo que aún se pueda leer de él.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: something that is not a file is in its place.</source>
        <translation>No se puede leer el registro de práctica: en su lugar hay algo que no es un archivo.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read.</source>
        <translation>No se puede leer el registro de práctica.</translation>
    </message>
    <message>
        <source>Answers from %2 to %3: %1</source>
        <extracomment>%1 is a number of answers, %2 and %3 are dates</extracomment>
        <translation>Respuestas del %2 al %3: %1</translation>
    </message>
    <message>
        <source>%1: %2 answers</source>
        <extracomment>Spoken text of one bar: %1 is a date, %2 a number of answers</extracomment>
        <translation>%1: %2 respuestas</translation>
    </message>
    <message>
        <source>Answers per day</source>
        <translation>Respuestas por día</translation>
    </message>
    <message>
        <source>week of %1</source>
        <extracomment>%1 is the date a week begins on</extracomment>
        <translation>semana del %1</translation>
    </message>
    <message>
        <source>Answers per week</source>
        <translation>Respuestas por semana</translation>
    </message>
    <message>
        <source>%1: %2 % right</source>
        <extracomment>%1 is a kind of sum, %2 a share of right answers in per cent</extracomment>
        <translation>%1: %2 % buenas</translation>
    </message>
    <message>
        <source>%1: %2 seconds per answer</source>
        <extracomment>%1 is a kind of sum, %2 the seconds per answer</extracomment>
        <translation>%1: %2 segundos por respuesta</translation>
    </message>
    <message>
        <source>Right answers per week</source>
        <translation>Respuestas buenas por semana</translation>
    </message>
    <message>
        <source>Seconds per answer per week</source>
        <translation>Segundos por respuesta, por semana</translation>
    </message>
    <message>
        <source>%1: missed %2</source>
        <extracomment>%1 is a sum such as 7 × 8, %2 how often it was missed</extracomment>
        <translation>%1: fallada %2 veces</translation>
    </message>
    <message>
        <source>Nothing was missed.</source>
        <translation>No se falló nada.</translation>
    </message>
    <message>
        <source>%1, one digit</source>
        <extracomment>%1 names a number of the sum, such as &quot;product&quot;</extracomment>
        <translation>%1, una cifra</translation>
    </message>
    <message>
        <source>%1, from digit %2</source>
        <extracomment>%1 names a number of the sum, %2 the place of the first hidden digit from the left</extracomment>
        <translation>%1, desde la cifra %2</translation>
    </message>
    <message>
        <source>Export the record</source>
        <extracomment>Caption of the dialog that asks where to save the record</extracomment>
        <translation>Exportar el registro</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The record was saved to %1.</source>
        <extracomment>%1 is the file&apos;s full path</extracomment>
        <translation>El registro se guardó en %1.</translation>
    </message>
    <message>
        <source>The record could not be saved to %1.</source>
        <translation>No se pudo guardar el registro en %1.</translation>
    </message>
    <message>
        <source>Clear the whole record of practice? It cannot be brought back.</source>
        <translation>¿Borrar todo el registro de práctica? No se podrá recuperar.</translation>
    </message>
    <message>
        <source>Are you sure? Every answer of every day will be gone.</source>
        <translation>¿Seguro? Todas las respuestas de todos los días se perderán.</translation>
    </message>
    <message>
        <source>The record could not be cleared.</source>
        <translation>No se pudo borrar el registro.</translation>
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
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Players...</source>
        <extracomment>Opens the window where a grown-up names the children who share the account</extracomment>
        <translation>Jugadores...</translation>
    </message>
    <message>
        <source>All players</source>
        <extracomment>The first entry of the player list: the practice of every player together</extracomment>
        <translation>Todos los jugadores</translation>
    </message>
    <message>
        <source>Clear the record of practice of %1? It cannot be brought back.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>¿Borrar el registro de práctica de %1? No se podrá recuperar.</translation>
    </message>
</context>
</TS>
